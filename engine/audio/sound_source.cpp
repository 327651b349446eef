/*
 * Forwards requests to the kit under the number addSource gave at construction, with the player's
 * volume and pitch read at play time. When the kit reference yields null, play returns an empty
 * handle and isPlaying is false.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/audio_kit.h"
#include "engine/audio/audio_values.h"


namespace engine {

SoundSource::SoundSource(AudioKit& kit, std::string cueName, std::string cueSheet)
    : mKit(&kit), mCueName(std::move(cueName)), mCueSheet(std::move(cueSheet)), mSource(kit.addSource()) {}

Playback SoundSource::play() {
    AudioKit* kit = mKit.get();
    if (!kit) return {};
    return kit->start(mSource, mCueName, mCueSheet, mPlayer.volume(), mPlayer.pitch());
}

void SoundSource::stop() {
    if (AudioKit* kit = mKit.get()) kit->stopSource(mSource, mCueName);
}

// A refused pitch leaves the stored value and running playbacks untouched.
void SoundSource::setPitch(float pitch) {
    if (!acceptPitch("[SoundSource]", pitch)) return;
    mPlayer.setPitch(pitch);
    if (AudioKit* kit = mKit.get()) kit->setSourcePitch(mSource, mCueName, pitch);
}

bool SoundSource::isPlaying() const {
    const AudioKit* kit = mKit.get();
    return kit && kit->sourcePlaying(mSource);
}

}  // namespace engine
