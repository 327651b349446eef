/*
 * Plays whole games through the runner and checks the WAV each one writes against the sound trace
 * it prints. The trace tells in which game frame a cue started, and frameOf turns that into a
 * number; the same number then picks the samples to measure, 800 for each game frame. The tests
 * therefore rely on trace and mix sharing one frame count that starts at 1. To hear a changed
 * setting, one run stores it in a data folder and a second run plays on that folder.
 */
#include "app/runner.h"

#include "tests/engine/storage/temp_folder.h"
#include "tests/support/class_wide_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

constexpr std::size_t cFrameSamples = 800;  // 48 kHz at 60 frames a second

// The bytes stay empty for a run without an audio path: the stream then fails to open and yields
// nothing.
struct HeardRun {
    std::string trace;
    std::vector<std::uint8_t> wav;
};

HeardRun play(const std::string& dataDir, const std::filesystem::path& wav, const std::string& script, const char* scene,
         const char* frames) {
    // Runs share one process, so state kept in classes is reset first; what a run is meant to
    // inherit comes through its data folder.
    tw::testing::resetClassWideState();
    std::ostringstream out, err;
    std::vector<std::string_view> args = {"--frames", frames, "--input", script, "--data", dataDir, "--trace", "sound"};
    if (*scene) args.insert(args.end(), {"--scene", scene});
    // The arguments are views, so the strings behind them must live until the run returns.
    // native() refers to the path's own string; a view of the temporary that string() returns
    // would dangle.
    if (!wav.empty()) args.insert(args.end(), {"--audio-out", wav.native()});
    // EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_EQ(runTiddlewhirl(args, out, err), 0) << err.str();
    std::ifstream in(wav, std::ios::binary);
    return {out.str(), std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {})};
}

// Gives the frame of the first line that holds the text, or -1 without a match. It goes back to
// the start of that line and reads five characters: "00032 ui: ..." gives 32. On the very first
// line rfind finds no newline, and npos + 1 wraps to 0, the start of the trace.
int frameOf(const std::string& trace, const std::string& text) {
    const std::size_t at = trace.find(text);
    if (at == std::string::npos) return -1;
    return std::stoi(trace.substr(trace.rfind('\n', at) + 1, 5));
}

// The WAV read by hand: the canonical 44-byte header, then left/right pairs.
class Wav {
public:
    // Only a reference is kept, so the run that owns the bytes must outlive this reader.
    explicit Wav(const std::vector<std::uint8_t>& bytes) : mBytes(bytes) {}

    std::uint32_t u16(std::size_t at) const { return mBytes[at] | (std::uint32_t(mBytes[at + 1]) << 8); }
    std::uint32_t u32(std::size_t at) const { return u16(at) | (u16(at + 2) << 16); }
    std::size_t frames() const { return (mBytes.size() - 44) / 4; }
    // The cast brings back the sign: 0xFFFF is read as 65535 and becomes -1.
    int sample(std::size_t frame, int channel) const { return std::int16_t(u16(44 + frame * 4 + channel * 2)); }

    // RMS over whole game frames [first, last] (counted from 1), in dBFS.
    double rmsDb(int first, int last) const {
        double sum = 0.0;
        std::size_t count = 0;
        // Frame 1 covers samples 0 to 799, and the last frame is included. The range must not be
        // empty, or the mean below is 0/0.
        for (std::size_t f = std::size_t(first - 1) * cFrameSamples; f < std::size_t(last) * cFrameSamples; ++f) {
            for (int channel = 0; channel < 2; ++channel) sum += std::pow(sample(f, channel) / 32768.0, 2);
            count += 2;
        }
        // This is a mean of squares, hence 10 and not 20: a constant 16384, half of full scale,
        // gives 0.25 or about -6 dB. The tiny addend keeps pure silence finite, at -200 dB.
        return 10.0 * std::log10(sum / double(count) + 1e-20);
    }
    // Asks for exact zeros in both channels, which is stricter than a low rmsDb. An empty range
    // counts as silent.
    bool silent(int first, int last) const {
        for (std::size_t f = std::size_t(first - 1) * cFrameSamples; f < std::size_t(last) * cFrameSamples; ++f)
            if (sample(f, 0) != 0 || sample(f, 1) != 0) return false;
        return true;
    }

private:
    const std::vector<std::uint8_t>& mBytes;
};

// A new game up to the clear of its first stage, heard: once as it is, and
// once with the menu's sound effects switched off by an earlier run on the
// same save.
class StageSound : public ::testing::Test {
protected:
    static constexpr const char* cFrames = "1800";
    const std::string script = std::string(TW_SOURCE_DIR) + "/assets/scripts/game_new.txt";
    engine::testing::TempFolder folder;
};

TEST_F(StageSound, AStageToItsClearIsHeardFrameByFrameTheSameEveryRun) {
    // Each run gets its own data folder, so the second does not start from the save of the first.
    const HeardRun first = play((folder.path() / "a").string(), folder.path() / "a.wav", script, "", cFrames);
    const HeardRun second = play((folder.path() / "b").string(), folder.path() / "b.wav", script, "", cFrames);
    ASSERT_GT(first.wav.size(), 44u);
    EXPECT_TRUE(first.wav == second.wav) << "two runs, two mixes";

    const Wav wav(first.wav);
    EXPECT_EQ(wav.u16(20), 1u);       // PCM
    EXPECT_EQ(wav.u16(22), 2u);       // stereo
    EXPECT_EQ(wav.u32(24), 48000u);   // Hz
    EXPECT_EQ(wav.u16(34), 16u);      // bits
    EXPECT_EQ(wav.frames(), 1800 * cFrameSamples);  // every frame, exactly

    const int firstCue = frameOf(first.trace, "sound: play ");
    const int music = frameOf(first.trace, "sound: play BGM_City");
    const int shot = frameOf(first.trace, "sound: play Shoot0");
    const int clear = frameOf(first.trace, "sound: play ClearJingle");
    // A missing cue gives -1 and breaks this chain, so the ranges below are built only from cues
    // that were found.
    ASSERT_TRUE(firstCue > 1 && music > firstCue && shot > music && clear > shot) << first.trace;
    EXPECT_TRUE(wav.silent(1, firstCue - 1));
    // The cue has to be audible in the very frame that traces it, not one later.
    EXPECT_FALSE(wav.silent(firstCue, firstCue));
    EXPECT_GT(wav.rmsDb(music + 1, shot - 1), -40.0);  // the stage's music under it all
    // 3 dB is about twice the power of the two frames before, where the music already plays.
    EXPECT_GT(wav.rmsDb(shot, shot + 1), wav.rmsDb(shot - 2, shot - 1) + 3.0);  // the shot, loud, at once
    EXPECT_GT(wav.rmsDb(clear, clear + 1), -30.0);  // the jingle where the music stopped
}

TEST_F(StageSound, WithTheMenusSoundEffectsOffOnlyTheMusicIsHeard) {
    const std::string data = (folder.path() / "off").string();
    // The stage menu by the back key, its settings, "Sound effects", closed.
    folder.put("effects_off.txt", "back 620\ndown 660 0 540 858\nup 662 0\ndown 700 0 540 1229\nup 702 0\nback 740\n");
    // No audio path: this run only has to leave the setting in the data folder that the next run
    // reuses.
    const HeardRun setting = play(data, {}, (folder.path() / "effects_off.txt").string(), "Stage0012", "760");
    ASSERT_NE(setting.trace.find("sound: category SE volume=0"), std::string::npos) << setting.trace;

    const HeardRun off = play(data, folder.path() / "off.wav", script, "", cFrames);
    const Wav wav(off.wav);
    const int music = frameOf(off.trace, "sound: play BGM_City");
    // Muted effects are still expected in the trace; it supplies the frames to examine, and the
    // samples tell whether anything was heard.
    const int shot = frameOf(off.trace, "sound: play Shoot0");
    const int clear = frameOf(off.trace, "sound: play ClearJingle");
    ASSERT_TRUE(music > 1 && shot > music && clear > shot) << off.trace;
    EXPECT_TRUE(wav.silent(1, frameOf(off.trace, "sound: play BGM_") - 1)) << "effects before the first music";
    EXPECT_GT(wav.rmsDb(music + 1, shot - 1), -40.0);
    EXPECT_LT(std::abs(wav.rmsDb(shot, shot + 1) - wav.rmsDb(shot - 2, shot - 1)), 3.0) << "the shot heard";
    // 60 frames are one second, counted from the frame after the cue.
    EXPECT_TRUE(wav.silent(clear + 1, clear + 60)) << "the jingle heard";
}

}  // namespace
}  // namespace app
