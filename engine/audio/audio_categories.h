#pragma once

#include "engine/audio/audio_recorder.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Volume per category of cues ("BGM", "SE", or any name); linear, 1 = full.
class AudioCategories {
public:
    using Listener = std::function<void(const std::string& category, float volume)>;

    // onChanged hears every volume set, so the mixer can follow.
    AudioCategories(AudioRecorder& recorder, Listener onChanged)
        : mRecorder(recorder), mOnChanged(std::move(onChanged)) {}
    AudioCategories(const AudioCategories&) = delete;
    AudioCategories& operator=(const AudioCategories&) = delete;

    void setVolume(std::string_view category, float volume);
    // A category never set plays at full volume.
    float volume(std::string_view category) const;

    const std::map<std::string, float, std::less<>>& volumes() const { return mVolumes; }

    void clear() { mVolumes.clear(); }

private:
    AudioRecorder& mRecorder;
    Listener mOnChanged;
    std::map<std::string, float, std::less<>> mVolumes;
};

}  // namespace engine
