#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// 16-bit PCM (format tag 1), interleaved when stereo.
struct PcmAudio {
    int channels = 1;
    int sampleRate = 48000;
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
};

// A canonical RIFF WAVE file: "fmt " then "data", little-endian.
std::vector<std::uint8_t> encodeWav(const PcmAudio& audio);
// Reads 16-bit PCM only, skipping chunks it does not know; nullopt with the
// reason in `error` for anything else.
std::optional<PcmAudio> decodeWav(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace engine
