/*
 * Runs the hawk's stage from start to results through the program's entry function, driven by a
 * touch script, and judges it by the trace alone. play() returns one run's trace; the test
 * compares two runs, then walks a list of expected lines through the first. The list fixes the
 * order of events, not their frames, and other lines may stand between them.
 */
#include "app/runner.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/support/class_wide_state.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

std::string play(const std::string& data) {
    // Must come before each run: the second one shares the process with the first and would
    // otherwise inherit its state.
    tw::testing::resetClassWideState();
    std::ostringstream out, err;
    // The path needs a named string, because args holds only views and a temporary would be gone
    // before the run reads it.
    const std::string script = std::string(TW_SOURCE_DIR) + "/assets/scripts/boss_hawk.txt";
    // The expected list contains "sound:" lines, so the sound trace is asked for here.
    const std::vector<std::string_view> args = {"--scene", "Stage0075", "--frames", "2515",
                                                "--input", script,      "--data",   data, "--trace", "sound"};
    EXPECT_EQ(runTiddlewhirl(args, out, err), 0) << err.str();
    return out.str();
}

// Stage 75 from its authored bundle, as a new player plays it: the intro and
// its hint, four shots, the drop-ins and the perch, the cannon's ride up to
// the perch, the defeat and the run's end, the same on every run.
TEST(BossHawkRun, TheScriptPlaysTheHawkFromItsIntroToTheRunsEndTheSameEveryRun) {
    engine::testing::TempFolder data;
    const std::string trace = play((data.path() / "first").string());
    // Each run gets its own data folder, so the second is a new player too and sees the hints
    // again.
    EXPECT_EQ(trace, play((data.path() / "second").string()));
    std::size_t at = 0;
    // Hover points follow the ball: its rest at z -7.57 moves the hover from z 3.54 to -4.04, the
    // same distance but for rounding. Entries without coordinates, such as the later "drops in",
    // accept any place.
    for (const char* expected : {"scene: Stage0075 from the authored bundle canyon",
                                 "info: [BossHawk] drops in to hover at (-3.54, 3, 3.54)",
                                 "info: [BossHawk] holds the ball",
                                 "info: [BossHawk] awaits its hint",
                                 "info: [UIManagerHint] hint Boss_Hawk shown",
                                 "message 16000",
                                 "message 16001",
                                 "hint Boss_Hawk closed: bit 21 saved",
                                 "sound: play BGM_Boss",
                                 "info: [BossHawk] releases the ball: boss music on, event camera off",
                                 "ball: shot: charge 0.26, yaw 180.03",
                                 "info: [BossHawk] takes off",
                                 "sound: play Glider",
                                 "ball: rest at (0, 0.5, -7.57)",
                                 "info: [BossHawk] drops in to hover at (-3.54, 3, -4.04)",
                                 "info: [BossHawk] takes off",
                                 "info: [BossHawk] drops in",
                                 "info: [BossHawk] takes off",
                                 "info: [BossHawk] perches at (30, 17, -40)",
                                 "ball: rest at (-0.02, 0.5, -34.93)",
                                 "toy: Cannon takes the ball",
                                 "toy: Cannon launches the ball",
                                 "info: [BossHawk] beaten",
                                 "sound: play Star",
                                 "sound: play Cannon",
                                 "ball: state Freeze",
                                 "sound: stop BGM_Boss",
                                 "info: [BossHawk] the camera swings round",
                                 "info: [BossHawk] the camera swing ends",
                                 "info: [BossHawk] flies off",
                                 "info: [BossHawk] Hawk joins the members",
                                 "info: [BossHawk] clears the stage with 9999",
                                 "ball: goal, next stage 9999",
                                 "[UIManagerWindow] game score",
                                 "info: [UIManagerHint] hint Boss_Hawk_Defeat shown",
                                 "info: [BossHawk] event camera 2 on",
                                 "message 16002",
                                 "hint Boss_Hawk_Defeat closed: bit 22 saved",
                                 "[UIScoreBoard] results: 75",
                                 "[UIScoreBoard] closed and saved"}) {
        // The search starts at the previous match, not after it, so two equal neighbours in the
        // list would match the same line. The three "takes off" entries have others between them
        // and so stand for three separate flights.
        const std::size_t found = trace.find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected << "\n" << trace;
        at = found;
    }
    // Looks through the whole trace, not just the part after the last match.
    EXPECT_EQ(trace.find("warning: [BossHawk]"), std::string::npos) << trace;
    // Perched, the hawk stays put through the later rest.
    EXPECT_EQ(trace.find("drops in", trace.find("perches at")), std::string::npos);
}

}  // namespace
}  // namespace app
