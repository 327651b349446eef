#include "engine/audio/sound_source.h"

#include "engine/audio/audio_kit.h"
#include "engine/audio/audio_values.h"

#include <algorithm>

namespace engine {

SoundSource::SoundSource(AudioKit& kit, std::string cueName, std::string cueSheet)
    : mKit(&kit), mCueName(std::move(cueName)), mCueSheet(std::move(cueSheet)) {}

Playback SoundSource::play() {
    AudioKit* kit = mKit.get();
    if (!kit) return {};
    std::erase_if(mPlaybacks, [](const Playback& playback) { return !playback.isPlaying(); });
    Playback started = kit->start(mCueName, mCueSheet, mPlayer.volume(), mPlayer.pitch());
    if (started.id() != 0) mPlaybacks.push_back(started);
    return started;
}

void SoundSource::stop() {
    if (AudioKit* kit = mKit.get()) kit->stopSource(mCueName, mPlaybacks);
    mPlaybacks.clear();
}

void SoundSource::setPitch(float pitch) {
    if (!acceptPitch("[SoundSource]", pitch)) return;
    mPlayer.setPitch(pitch);
    if (AudioKit* kit = mKit.get()) kit->setSourcePitch(mCueName, mPlaybacks, pitch);
}

bool SoundSource::isPlaying() const {
    return std::any_of(mPlaybacks.begin(), mPlaybacks.end(), [](const Playback& p) { return p.isPlaying(); });
}

}  // namespace engine
