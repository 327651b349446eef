#pragma once

#include <cstdint>

namespace engine {

// One instruction from the game thread to the mixer. Voices are named by the
// kit's playback id; a start carries everything the voice needs, so the mixer
// never looks anything up.
struct MixerCommand {
    enum class Kind : std::uint8_t { Start, Stop, Volume, Pitch, Place, CategoryVolume };

    Kind kind = Kind::Start;
    std::uint32_t playback = 0;
    const std::int16_t* samples = nullptr;  // start: the cue's stretch of its bank
    std::uint32_t count = 0;                // start: samples in the stretch
    int sampleRate = 48000;                 // start: the bank's rate
    bool loops = false;                     // start
    int category = 0;                       // start, category volume: the mixer's category slot
    float volume = 1.0f;                    // start, volume, category volume: linear
    float pitch = 0.0f;                     // start, pitch: cents, +1200 an octave up
    float pan = 0.0f;                       // start, place: -1 left .. +1 right
    float distanceGain = 1.0f;              // start, place
    float fadeSeconds = 0.0f;               // stop
};

}  // namespace engine
