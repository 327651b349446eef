/*
 * Plays the scripted window demo twice, expects the same output both times, and then follows the
 * conversation through the first output, event by event. Taps and back keys from the script drive
 * the talk, the choices and the closing of the window.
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

std::string runWindowDemo() {
    tw::testing::resetClassWideState();
    // A new folder for each call, so both runs start without a save; it is removed on return and
    // only the text is kept.
    engine::testing::TempFolder data;
    const std::string dir = data.path().string();
    const std::string script = std::string(TW_SOURCE_DIR) + "/assets/scripts/window_demo.txt";
    std::ostringstream out, err;
    const int code = runTiddlewhirl({"--scene", "window_demo", "--frames", "300", "--input", script, "--data", dir},
                                    out, err);
    EXPECT_EQ(code, 0) << err.str();
    // Resets once more afterwards, so later tests in this process do not see what the demo left
    // behind.
    tw::testing::resetClassWideState();
    return out.str();
}

TEST(WindowDemoRun, TalksAsksAndAnswersTheSameEveryRun) {
    const std::string first = runWindowDemo();
    EXPECT_EQ(first, runWindowDemo());
    // In this order, each after the one before.
    const std::vector<std::string> story = {
        "[UIManagerWindow] window opened (mode 0)",
        "[UIManagerWindow] message 90200: \"Hello, <color=#ffcc00>Pip</color>!\\nHere is a star for you: \xF0\x9F\x8C\x9F\"",
        "[UIManagerWindow] talk ended by a tap",
        "[UIManagerWindow] message 90011: \"It is growing nicely.\"",
        "[UIManagerWindow] choices: 90023 \"Leave\" | 90022 \"Buy\" | 90021 \"Talk\"",
        "[UIManagerWindow] answer 1",
        "[WindowDemo] event 7",
        "[WindowDemo] scenario 901 finished",
        "[UIManagerWindow] message 90012: \"It will bear fruit soon!\"",
        "[UIManagerWindow] talk ended by the back key",
        "[UIManagerWindow] answer 2 by the back key",
        "[UIManagerWindow] window closed (mode 0)",
        "[WindowDemo] scenario 901 finished",
    };
    std::size_t at = 0;
    for (const std::string& line : story) {
        const std::size_t found = first.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << first;
        // Goes past the match, so a repeated line needs a second occurrence: "scenario 901
        // finished" must appear twice.
        at = found + line.size();
    }
    // The typewriter's lines are searched from the start, outside the order above. The line break
    // is expected as a printed backslash and n.
    EXPECT_NE(first.find("[TextTypeWriter] Writer shows \"Once upon a time,\\na little ball rolled out of its <b>nest</b>.\""),
              std::string::npos);
    EXPECT_NE(first.find("[TextTypeWriter] Writer shows \"It rolled, and rolled, and rolled...\""), std::string::npos);
    EXPECT_EQ(first.find("warning"), std::string::npos) << first;
}

}  // namespace
}  // namespace app
