#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioFiles;

// One cue's stretch of its bank's samples.
struct BankCue {
    std::string name;
    std::string category;  // "BGM", "SE", ...
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    bool loops = false;  // a loop plays from first to first + count and round again

    friend bool operator==(const BankCue&, const BankCue&) = default;
};

// A cue sheet's audio: the ".awb" file is a mono 16-bit PCM WAVE holding every
// cue's samples end to end; the ".acb" file is a text table naming each cue's
// stretch, one line "NAME CATEGORY FIRST COUNT loop|once", '#' for comments.
struct SoundBank {
    int sampleRate = 48000;
    std::vector<std::int16_t> samples;
    std::vector<BankCue> cues;

    const BankCue* find(std::string_view cue) const;
};

std::string writeCueTable(const std::vector<BankCue>& cues);
// nullopt with the line at fault in `error`; every stretch must lie inside
// sampleCount.
std::optional<std::vector<BankCue>> parseCueTable(std::string_view text, std::size_t sampleCount, std::string& error);

// Reads both files through the kit's file system; nullopt with the reason.
std::optional<SoundBank> loadSoundBank(const AudioFiles& files, std::string_view acbFile, std::string_view awbFile,
                                       std::string& error);

}  // namespace engine
