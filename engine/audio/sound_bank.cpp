/*
 * Loads a bank from two files: a text table of cues and a WAV holding their samples. loadSoundBank
 * reads both, decodes the audio, then has parseCueTable check each cue's range against it. One bad
 * line rejects the whole bank, with the reason left in error.
 */
#include "engine/audio/sound_bank.h"

#include "engine/audio/audio_files.h"
#include "engine/audio/wav_file.h"
#include "engine/base/number_parse.h"

#include <algorithm>
#include <sstream>

namespace engine {

const BankCue* SoundBank::find(std::string_view cue) const {
    auto found = std::find_if(cues.begin(), cues.end(), [&](const BankCue& c) { return c.name == cue; });
    return found == cues.end() ? nullptr : &*found;
}

// Names and categories must be free of whitespace to be read back, since parseCueTable splits on
// it.
std::string writeCueTable(const std::vector<BankCue>& cues) {
    std::string text = "# cue category first count loop|once\n";
    for (const BankCue& cue : cues) {
        text += cue.name + ' ' + cue.category + ' ' + std::to_string(cue.first) + ' ' + std::to_string(cue.count) +
                (cue.loops ? " loop\n" : " once\n");
    }
    return text;
}

std::optional<std::vector<BankCue>> parseCueTable(std::string_view text, std::size_t sampleCount, std::string& error) {
    std::vector<BankCue> cues;
    std::istringstream lines{std::string(text)};
    std::string line;
    // Skipped lines count too, so the number in an error matches the line in the text.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string name, category, first, count, mode, extra;
        // A line that is too short leaves mode empty, which fails the check below.
        words >> name >> category >> first >> count >> mode;
        const auto from = tryParseInt(first);
        const auto length = tryParseInt(count);
        // Signs are tested before the casts to unsigned, and the sum is made in std::size_t. With
        // 100 samples, first 90 and count 10 pass, while first 91 and count 10 fail.
        const bool good = !name.empty() && !category.empty() && from && *from >= 0 && length && *length > 0 &&
                          (mode == "loop" || mode == "once") && !(words >> extra) &&
                          std::size_t(*from) + std::size_t(*length) <= sampleCount;
        if (!good) {
            error = "line " + std::to_string(number) + " is not \"NAME CATEGORY FIRST COUNT loop|once\" inside the bank";
            return std::nullopt;
        }
        cues.push_back({name, category, std::uint32_t(*from), std::uint32_t(*length), mode == "loop"});
    }
    return cues;
}

std::optional<SoundBank> loadSoundBank(const AudioFiles& files, std::string_view acbFile, std::string_view awbFile,
                                       std::string& error) {
    const auto table = files.read(acbFile);
    const auto wave = files.read(awbFile);
    if (!table || !wave) {
        error = "no file " + std::string(!table ? acbFile : awbFile) + " in " + files.root().string();
        return std::nullopt;
    }
    auto audio = decodeWav(*wave, error);
    // Only mono fits, because cue ranges and the mixer step through single samples, not channel
    // pairs.
    if (!audio || audio->channels != 1) {
        error = std::string(awbFile) + ": " + (audio ? "not mono" : error);
        return std::nullopt;
    }
    // Parsed after decoding, as the ranges are checked against the real sample count.
    auto cues = parseCueTable(std::string_view(reinterpret_cast<const char*>(table->data()), table->size()),
                              audio->samples.size(), error);
    if (!cues) {
        error = std::string(acbFile) + ": " + error;
        return std::nullopt;
    }
    return SoundBank{audio->sampleRate, std::move(audio->samples), std::move(*cues)};
}

}  // namespace engine
