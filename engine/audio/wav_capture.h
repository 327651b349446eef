#pragma once

#include "engine/audio/wav_file.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class Mixer;

// The headless output: pulls the mixer once a frame, frame-exactly (frame n
// ends at sample round(n * frameSeconds * 48000)), and keeps the whole mix
// for one WAV file.
class WavCapture {
public:
    WavCapture(Mixer& mixer, double frameSeconds);

    // Mixes up to the end of frame `frameCount` (counted from 1).
    void renderThrough(std::int64_t frameCount);
    const PcmAudio& audio() const { return mAudio; }

    // Written atomically; false with the reason in `error`.
    bool write(const std::filesystem::path& file, std::string& error) const;

private:
    Mixer& mMixer;
    double mFrameSeconds;
    PcmAudio mAudio{.channels = 2, .sampleRate = 48000, .samples = {}};
};

}  // namespace engine
