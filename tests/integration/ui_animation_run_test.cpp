/*
 * Runs the animation demo for 90 frames and checks that the steps of its banner start in the
 * expected frames, without a warning.
 */
#include "app/runner.h"
#include "tests/engine/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace app {
namespace {

TEST(UIAnimationRun, DemoTracesTheControllerSteps) {
    engine::testing::TempFolder data;
    const std::string dir = data.path().string();
    std::ostringstream out, err;
    ASSERT_EQ(runTiddlewhirl({"--scene", "ui_animation_demo", "--frames", "90", "--data", dir}, out, err), 0)
        << err.str();
    const std::string trace = out.str();
    // Task 1 lasts 0.5 s (frame 31 passes), then 30 frames of wait, then task 2 for 0.25 s.
    for (const char* line : {"00001 ui: Banner 0 DoTask 1", "00001 ui: Banner 1 WaitUntil 0",
                             "00032 ui: Banner 2 Wait 30", "00064 ui: Banner 3 DoTask 2",
                             "00064 ui: Banner 4 WaitUntil 0", "00080 ui: Banner 5 Disable 0"}) {
        // Each line is searched from the start; the frame number in it fixes the time. Task 2
        // starts at 64 and takes 15 frames, so step 5 comes at 80.
        EXPECT_NE(trace.find(line), std::string::npos) << line << "\n" << trace;
    }
    EXPECT_EQ(trace.find("warning"), std::string::npos) << trace;
}

}  // namespace
}  // namespace app
