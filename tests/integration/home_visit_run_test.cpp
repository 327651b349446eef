/*
 * Plays a scripted visit to the home stage through the complete program and checks its output. The
 * visit is run twice with the clock held and a fresh data folder, and both outputs must be
 * identical. The first is then checked for faults and searched for a list of log lines in their
 * order, from the news board to the loading of stage 1.
 */
#include "app/command_line.h"
#include "app/runner.h"

#include "tests/engine/storage/temp_folder.h"
#include "tests/support/class_wide_state.h"
#include "tests/support/trace_faults.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace app {
namespace {

// State shared by whole classes is reset before and after the run, so neither an earlier test nor
// the first of the two visits can colour the result.
std::string runHomeVisit() {
    tw::testing::resetClassWideState();
    engine::testing::TempFolder data;
    // Named strings, because the argument list holds views: dir and script must live until the
    // program has returned.
    const std::string dir = data.path().string();
    const std::string script = std::string(TW_SOURCE_DIR) + "/assets/scripts/home_visit.txt";
    // The draw is seeded from the local clock, so the clock is held.
    const std::vector<std::string_view> args{"--scene", "HomeStage", "--frames", "3650",    "--input",
                                             script,    "--data",    dir,      "--clock", "2026-12-30T12:00:00"};
    std::ostringstream out, err;
    EXPECT_EQ(runTiddlewhirl(args, out, err), 0) << err.str();
    tw::testing::resetClassWideState();
    return out.str();
}

// Each area by its button, the fruits keeper's talk with the score board
// opened and shut during it, then the way to stage 1.
TEST(HomeVisitRun, EntersEveryAreaTalksAndOpensTheBoardTheSameEveryRun) {
    const std::string first = runHomeVisit();
    EXPECT_EQ(first, runHomeVisit());
    EXPECT_EQ(tw::testing::faultsBesideBundles(first), "") << first;
    // These are milestones, not the full output. Other lines may stand between them, but the order
    // has to hold.
    const std::vector<std::string_view> story = {
        "[HomeStage] news board opened",
        "[HomeStage] news board closed",
        "[HomeStage] area Buddy entered",
        "[HomeStage] buddy shop open (preset -1)",
        "[UIManagerWindow] message 11000",
        "[HomeStage] drew ",
        "[HomeStage] saved after the draw",
        "[HomeStage] capsule opens",
        "[UIManagerWindow] message 11061",
        "[UIManagerWindow] answer 1 by the back key",
        "[UIManagerWindow] message 11063",
        "[UIManagerWindow] answer 1 by the back key",
        "[HomeStage] buddy shop introduced",
        "[UIManagerWindow] message 11026",
        "[HomeStage] area Buddy left",
        "[HomeStage] area Fruits entered",
        "[UIManagerWindow] message 12001",
        "[HomeStage] score board opened",
        "[HomeStage] score board closed",
        "[HomeStage] fruits event 2",
        "[HomeStage] fruits event 1",
        "[UIManagerWindow] choices: 12011",
        "[HomeStage] fruits event 30",
        "[UIManagerWindow] message 12013",
        "[HomeStage] fruits event 31",
        "[HomeStage] fruits talk finished",
        "[HomeStage] area Fruits left",
        "[HomeStage] area Circle entered",
        "[HomeStage] area Circle left",
        "[HomeStage] area button 3 pressed",
        "[HomeStage] answer 0",
        "[HomeStage] the ball stays home",
        "[HomeStage] area button 3 pressed",
        "[HomeStage] answer 1",
        "[HomeStage] off to stage 1",
        "[StageManager] leaving 9999 for 1",
        "scene: loaded Stage0001",
    };
    // The search goes on behind the last match, so a line listed twice, such as the press of area
    // button 3, must really occur twice.
    std::size_t at = 0;
    for (std::string_view line : story) {
        const std::size_t found = first.find(line, at);
        // Stops at the first missing line, since there is no position from which to search for the
        // next.
        ASSERT_NE(found, std::string::npos) << line;
        at = found + line.size();
    }
}

}  // namespace
}  // namespace app
