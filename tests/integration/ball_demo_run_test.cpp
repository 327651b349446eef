/*
 * Plays a scripted demo through the program's own entry function and checks its printed trace. Two
 * runs must print the same text, and the expected lines must then appear in order.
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

std::string playBallDemo(const std::string& data) {
    // Both runs share one process, so state held by classes must be reset or the second would
    // start differently.
    tw::testing::resetClassWideState();
    std::ostringstream out, err;
    const std::vector<std::string_view> args = {"--scene", "ball_demo", "--frames", "1200", "--input",
                                                TW_SOURCE_DIR "/assets/scripts/ball_demo.txt", "--data", data};
    EXPECT_EQ(runTiddlewhirl(args, out, err), 0) << err.str();
    return out.str();
}

// The demo as a new player sees it: a shot, pick-ups, a rest, a miss put
// back, the goal; the same on every run.
TEST(BallDemoRun, AShotPickUpsARestAMissAndTheGoalTheSameEveryRun) {
    engine::testing::TempFolder data;
    const std::string trace = playBallDemo((data.path() / "first").string());
    // A separate data folder keeps the first run's save out of the second run.
    EXPECT_EQ(trace, playBallDemo((data.path() / "second").string()));
    std::size_t at = 0;
    for (const char* expected :
         {"ball: state Idle", "ball: shot: charge 0.17, yaw 315, speed 7.02", "ball: fruit Apple into slot 4",
          "ball: fruit Cherry, slots full", "ball: rest at", "ball: shot: charge 0.17, yaw 225",
          "ball: miss at", "ball: put back at", "ball: state Idle", "ball: shot: charge 0.17, yaw 45",
          "ball: goal, next stage 13", "info: [World] stage 12 cleared"}) {
        // The search resumes at the last match, so the second "state Idle" must come after the
        // ball was put back.
        const std::size_t found = trace.find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected << "\n" << trace;
        at = found;
    }
}

}  // namespace
}  // namespace app
