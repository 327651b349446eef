#include "engine/audio/audio_kit.h"

#include "engine/audio/audio_values.h"
#include "engine/base/log.h"

#include <utility>

namespace engine {

AudioKit::AudioKit()
    : mCueSheets(mRecorder, [this](const std::string& name) { endPlaybacksOf(name); }), mCategories(mRecorder) {}

void AudioKit::reset() {
    mCueSheets.clear();
    mCategories.clear();
    mRecorder.clear();
    mRecorder.removeAllListeners();
    mVoices.clear();
    mReportedMissing.clear();
    mNextId = 1;
    ++mEpoch;
}

Playback AudioKit::start(const std::string& cue, const std::string& cueSheet, float volume, float pitch) {
    const CueSheet* sheet = cueSheet.empty() ? mCueSheets.findHolding(cue) : mCueSheets.find(cueSheet);
    if (!sheet || !sheet->holds(cue)) {
        std::string where = cueSheet.empty() ? "no loaded cue sheet" : "cue sheet '" + cueSheet + "'";
        if (mReportedMissing.insert(cueSheet + '/' + cue).second)
            Log::info("[AudioKit] cue '" + cue + "' is not in " + where + "; its plays are skipped");
        return {};
    }
    const std::uint32_t id = mNextId++;
    mVoices.emplace(id, Voice{cue, sheet->name, volume, pitch});
    mRecorder.record({.call = AudioCall::Play, .name = cue, .playback = id, .cueSheet = sheet->name,
                      .volume = volume, .pitch = pitch});
    return Playback(*this, id, mEpoch);
}

const AudioKit::Voice* AudioKit::voice(const Playback& playback) const {
    if (playback.mEpoch != mEpoch) return nullptr;
    auto found = mVoices.find(playback.mId);
    return found == mVoices.end() ? nullptr : &found->second;
}

AudioKit::Voice* AudioKit::voice(const Playback& playback) {
    return const_cast<Voice*>(std::as_const(*this).voice(playback));
}

bool AudioKit::isPlaying(const Playback& playback) const { return voice(playback) != nullptr; }

void AudioKit::stop(const Playback& playback) {
    Voice* playing = voice(playback);
    if (!playing) return;
    AudioRecord entry{.call = AudioCall::Stop, .name = playing->cue, .playback = playback.mId};
    mVoices.erase(playback.mId);
    mRecorder.record(std::move(entry));
}

void AudioKit::setVolume(const Playback& playback, float volume) {
    Voice* playing = voice(playback);
    if (!playing || !acceptVolume("[AudioKit]", volume)) return;
    playing->volume = volume;
    mRecorder.record({.call = AudioCall::Volume, .name = playing->cue, .playback = playback.mId, .volume = volume});
}

void AudioKit::setPitch(const Playback& playback, float pitch) {
    Voice* playing = voice(playback);
    if (!playing || !acceptPitch("[AudioKit]", pitch)) return;
    playing->pitch = pitch;
    mRecorder.record({.call = AudioCall::Pitch, .name = playing->cue, .playback = playback.mId, .pitch = pitch});
}

void AudioKit::stopSource(const std::string& cue, const std::vector<Playback>& playbacks) {
    for (const Playback& playback : playbacks)
        if (voice(playback)) mVoices.erase(playback.mId);
    mRecorder.record({.call = AudioCall::Stop, .name = cue});
}

void AudioKit::setSourcePitch(const std::string& cue, const std::vector<Playback>& playbacks, float pitch) {
    for (const Playback& playback : playbacks)
        if (Voice* playing = voice(playback)) playing->pitch = pitch;
    mRecorder.record({.call = AudioCall::Pitch, .name = cue, .pitch = pitch});
}

void AudioKit::endPlaybacksOf(const std::string& cueSheet) {
    std::erase_if(mVoices, [&](const auto& entry) { return entry.second.cueSheet == cueSheet; });
}

}  // namespace engine
