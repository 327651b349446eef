/*
 * Collects rendered sounds by sheet and writes two files for each: a table of cues and one mono
 * wave holding their samples end to end. A cue finds its sound by offset and length, so samples
 * may only be appended. Writing stops at the first file that fails, leaving those before it on
 * disk.
 */
#include "tools/sounds/bank_builder.h"

#include "engine/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace sounds {
namespace {

bool writeFile(const std::filesystem::path& path, const void* data, std::size_t size, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), std::streamsize(size));
    // A failed open leaves the stream bad and the write does nothing, so one test covers both.
    if (!out) error = "cannot write " + path.string();
    return bool(out);
}

}  // namespace

void BankBuilder::add(const std::string& sheet, const std::string& cue, const std::string& category, bool loops,
                      const std::vector<float>& samples) {
    engine::SoundBank& bank = mBanks[sheet];
    bank.sampleRate = mSampleRate;
    // The offset must be taken before the samples go in: after a first cue of 100 samples the
    // second starts at 100.
    bank.cues.push_back({cue, category, std::uint32_t(bank.samples.size()), std::uint32_t(samples.size()), loops});
    for (float sample : samples)
        bank.samples.push_back(std::int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f)));
}

bool BankBuilder::write(const std::filesystem::path& folder, std::string& error) const {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    for (const auto& [sheet, bank] : mBanks) {
        const std::string table = engine::writeCueTable(bank.cues);
        const std::vector<std::uint8_t> wave =
            engine::encodeWav({.channels = 1, .sampleRate = bank.sampleRate, .samples = bank.samples});
        if (!writeFile(folder / (sheet + ".acb"), table.data(), table.size(), error) ||
            !writeFile(folder / (sheet + ".awb"), wave.data(), wave.size(), error)) {
            return false;
        }
    }
    return true;
}

}  // namespace sounds
