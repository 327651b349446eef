#pragma once

#include "engine/audio/audio_recorder.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Volume per category of cues ("BGM", "SE", or any name); linear, 1 = full.
class AudioCategories {
public:
    explicit AudioCategories(AudioRecorder& recorder) : mRecorder(recorder) {}
    AudioCategories(const AudioCategories&) = delete;
    AudioCategories& operator=(const AudioCategories&) = delete;

    void setVolume(std::string_view category, float volume);
    // A category never set plays at full volume.
    float volume(std::string_view category) const;

    void clear() { mVolumes.clear(); }

private:
    AudioRecorder& mRecorder;
    std::map<std::string, float, std::less<>> mVolumes;
};

}  // namespace engine
