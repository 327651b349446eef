/*
 * Converts between PCM samples and the bytes of a WAVE file. Encoding writes a fixed 44-byte
 * header and then the samples; decoding walks the chunks, takes the format from one and returns at
 * the first data chunk. The byte helpers spell out little-endian order, so the result doesn't
 * depend on the machine.
 */
#include "engine/audio/wav_file.h"

#include <cstring>

namespace engine {
namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(std::uint8_t(value & 0xFF));
    out.push_back(std::uint8_t((value >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// The get helpers and isTag check no bounds; decodeWav tests the sizes before it calls them.
std::uint32_t get16(std::span<const std::uint8_t> b, std::size_t at) { return b[at] | (std::uint32_t(b[at + 1]) << 8); }

std::uint32_t get32(std::span<const std::uint8_t> b, std::size_t at) { return get16(b, at) | (get16(b, at + 2) << 16); }

bool isTag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const PcmAudio& audio) {
    const std::uint32_t dataBytes = std::uint32_t(audio.samples.size() * 2);
    const std::uint32_t channels = std::uint32_t(audio.channels);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // Counts everything after this field: the 44 header bytes less the first 8, plus the data.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, channels);
    put32(out, std::uint32_t(audio.sampleRate));
    // Bytes per second, then bytes per sample frame; 48000 Hz stereo gives 192000 and 4.
    put32(out, std::uint32_t(audio.sampleRate) * channels * 2);
    put16(out, channels * 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (std::int16_t sample : audio.samples) put16(out, std::uint16_t(sample));
    return out;
}

std::optional<PcmAudio> decodeWav(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12 || !isTag(bytes, 0, "RIFF") || !isTag(bytes, 8, "WAVE")) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    PcmAudio audio;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = get32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Compared with what is left instead of adding to body, so a huge size cannot overflow.
        // The loop condition keeps body within the file.
        if (size > bytes.size() - body) {
            error = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        if (isTag(bytes, at, "fmt ")) {
            // The size test comes first because the fields read here and below reach up to byte 16
            // of the chunk.
            if (size < 16 || get16(bytes, body) != 1 || get16(bytes, body + 14) != 16) {
                error = "not 16-bit PCM";
                return std::nullopt;
            }
            audio.channels = int(get16(bytes, body + 2));
            audio.sampleRate = int(get32(bytes, body + 4));
            if (audio.channels < 1 || audio.channels > 2 || audio.sampleRate <= 0) {
                error = "unsupported channel count or sample rate";
                return std::nullopt;
            }
            haveFormat = true;
        } else if (isTag(bytes, at, "data")) {
            // Without a format the samples would be returned under the default channel count and
            // rate.
            if (!haveFormat) {
                error = "data before the format chunk";
                return std::nullopt;
            }
            // Halving drops the last byte of an odd-sized chunk.
            audio.samples.resize(size / 2);
            for (std::size_t i = 0; i < audio.samples.size(); ++i)
                audio.samples[i] = std::int16_t(get16(bytes, body + i * 2));
            return audio;
        }
        // This may step one past the end when the final pad byte is absent; the loop condition
        // then simply ends the walk.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    error = "no data chunk";
    return std::nullopt;
}

}  // namespace engine
