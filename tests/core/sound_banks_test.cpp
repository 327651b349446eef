/*
 * Loads the built sound banks and checks the samples themselves: each effect must be present,
 * audible and different from the others, and each music track must be audible, long enough and
 * free of a jump at its loop point. Both tests walk an enum up to its Max value, so a newly added
 * value is tested without a change here.
 */
#include "core/audio_manager.h"
#include "core/bgm_track.h"
#include "core/sound_effect.h"
#include "engine/audio/audio_files.h"
#include "engine/audio/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>

namespace tw {
namespace {

// The banks the build made, read as the kit reads them.
engine::SoundBank load(const std::string& sheet) {
    std::string error;
    auto bank = engine::loadSoundBank(engine::AudioFiles(), sheet + ".acb", sheet + ".awb", error);
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value;
    // after a failure the caller gets an empty bank.
    EXPECT_TRUE(bank) << sheet << ": " << error;
    return bank ? std::move(*bank) : engine::SoundBank{};
}

// The span is a view into bank.samples, so the bank must outlive it.
std::span<const std::int16_t> samplesOf(const engine::SoundBank& bank, const engine::BankCue& cue) {
    return std::span<const std::int16_t>(bank.samples).subspan(cue.first, cue.count);
}

// Level relative to full scale: a constant 16384 is 0.5, squared 0.25, about -6 dB. The tiny
// addend keeps silence at -300 dB instead of minus infinity. An empty span gives NaN, which fails
// the EXPECT_GT checks.
double rmsDb(std::span<const std::int16_t> samples) {
    double sum = 0.0;
    for (std::int16_t s : samples) sum += std::pow(s / 32768.0, 2);
    return 10.0 * std::log10(sum / double(samples.size()) + 1e-30);
}

TEST(SoundBanks, EveryEffectHasAudioOfItsOwnInTheEffectSheet) {
    const engine::SoundBank bank = load("SE");
    std::vector<std::string> seen;
    for (int value = int(SoundEffect::ClearJingle); value < int(SoundEffect::Max); ++value) {
        const std::string name(enumName(SoundEffect(value)));
        const engine::BankCue* cue = bank.find(name);
        ASSERT_NE(cue, nullptr) << name;
        EXPECT_EQ(cue->category, "SE") << name;
        EXPECT_FALSE(cue->loops) << name;
        EXPECT_GT(rmsDb(samplesOf(bank, *cue)), -30.0) << name << " is too quiet to hear";
        for (const std::string& earlier : seen) {
            const auto a = samplesOf(bank, *cue);
            const auto b = samplesOf(bank, *bank.find(earlier));
            // Comparing with both end iterators makes cues of different length unequal without
            // reading past the shorter one.
            EXPECT_FALSE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << name << " sounds as " << earlier;
        }
        seen.push_back(name);
    }
}

// A loop's seam is no steeper than the steepest step inside the tune.
TEST(SoundBanks, EveryTrackLoopsWithoutAClick) {
    for (int value = int(BgmTrack::Home); value < int(BgmTrack::Max); ++value) {
        const std::string sheet = AudioManager::cueSheetName(BgmTrack(value));
        const engine::SoundBank bank = load(sheet);
        const engine::BankCue* cue = bank.find(sheet);
        ASSERT_NE(cue, nullptr) << sheet;
        EXPECT_EQ(cue->category, "BGM") << sheet;
        EXPECT_TRUE(cue->loops) << sheet;
        const auto tune = samplesOf(bank, *cue);
        EXPECT_GT(rmsDb(tune), -30.0) << sheet;
        int largest = 0;
        for (std::size_t i = 1; i < tune.size(); ++i) largest = std::max(largest, std::abs(tune[i] - tune[i - 1]));
        // When the loop restarts, the first sample follows the last, so this pair is measured like
        // the neighbours above: with a largest step of 900, a seam of 900 passes and 901 fails.
        EXPECT_LE(std::abs(tune.front() - tune.back()), largest) << sheet;
        EXPECT_GT(tune.size(), 48000u * 4) << sheet << " is too short a loop to bear hearing";
    }
}

}  // namespace
}  // namespace tw
