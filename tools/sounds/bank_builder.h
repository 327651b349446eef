#pragma once

#include "engine/audio/sound_bank.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sounds {

// Gathers cues into banks by cue sheet, then writes each as NAME.acb and
// NAME.awb.
class BankBuilder {
public:
    explicit BankBuilder(int sampleRate) : mSampleRate(sampleRate) {}

    // Samples are -1..1; louder ones are clipped.
    void add(const std::string& sheet, const std::string& cue, const std::string& category, bool loops,
             const std::vector<float>& samples);
    const std::map<std::string, engine::SoundBank>& banks() const { return mBanks; }

    // False with the reason in `error`.
    bool write(const std::filesystem::path& folder, std::string& error) const;

private:
    int mSampleRate;
    std::map<std::string, engine::SoundBank> mBanks;
};

}  // namespace sounds
