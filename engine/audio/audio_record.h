#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class AudioCall { Play, Stop, Pitch, Volume, CategoryVolume, AddCueSheet, RemoveCueSheet };

std::string_view audioCallName(AudioCall call);

// One call the audio kit carried out. A call on a source names no playback
// (playback 0); a call on a handle names its playback.
struct AudioRecord {
    AudioCall call = AudioCall::Play;
    std::string name{};          // cue, category or cue sheet
    std::uint32_t playback = 0;  // play, and calls on a handle
    std::string cueSheet{};      // play: the sheet the cue was found in
    float volume = 0.0f;         // play, volume, category volume
    float pitch = 0.0f;          // play, pitch
    std::string acbFile{};       // add
    std::string awbFile{};       // add

    // "play Jump00 #3 sheet=SE volume=1 pitch=-80", "stop Jump00",
    // "volume Jump00 #3 0.5", "category BGM volume=0",
    // "add BGM_Home BGM_Home.acb BGM_Home.awb", "remove BGM_Home".
    std::string line() const;

    friend bool operator==(const AudioRecord&, const AudioRecord&) = default;
};

}  // namespace engine
