/*
 * Plays the hub from the command line entry point with a script file and an empty data folder,
 * then checks the printed trace. Two runs must print the same text, the main events must come in
 * order, and every line must carry its frame number.
 */
#include "app/runner.h"

#include "tests/engine/storage/temp_folder.h"
#include "tests/support/class_wide_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

// `make run SCENE=HomeStage`: a first visit on an empty save, played by its script.
std::string playHub(const std::string& data) {
    // Static members outlive a run within one process, so without this the second play would start
    // from what the first left behind.
    tw::testing::resetClassWideState();
    const std::string script = std::string(TW_SOURCE_DIR) + "/assets/scripts/HomeStage.txt";
    std::ostringstream out, err;
    const std::vector<std::string_view> args{"--scene", "HomeStage", "--frames", "600",
                                             "--data",  data,        "--input",  script};
    EXPECT_EQ(runTiddlewhirl(args, out, err), 0) << err.str();
    return out.str();
}

TEST(HomeHubRun, AFirstVisitStartsRestsShowsTheBarAndTakesTheAdventureButtonTheSameEveryRun) {
    engine::testing::TempFolder data;
    const std::string trace = playHub((data.path() / "first").string());
    // Separate folders give both runs an empty save.
    EXPECT_EQ(trace, playHub((data.path() / "second").string()));
    EXPECT_EQ(trace.find("warning"), std::string::npos) << trace;
    // Each search starts where the last match began, so the texts must appear in this order.
    std::size_t at = 0;
    for (const char* expected : {"[HomeStage] hub started: stardust 0 (counter 0), moondust 0 (counter 0), isle barred, 4 area buttons",
                                 "[UIManagerHint] hint Tutorial_Home shown", "00408 ball: rest at (-6.3, 0.54, 35)",
                                 "00408 info: [HomeStage] news board opened", "00440 info: [HomeStage] shop buttons shown",
                                 "00440 info: [HomeStage] news board closed", "00490 info: [HomeStage] area button 3 pressed",
                                 "[HomeStage] next adventure 1 asked"}) {
        const std::size_t found = trace.find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected << "\n" << trace;
        at = found;
    }
    // The adventure's question holds a line break; it must not split its line.
    ASSERT_NE(trace.find("asks \"Enter\\nstage 01?\""), std::string::npos) << trace;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        const auto digit = [](char c) { return c >= '0' && c <= '9'; };
        // Expects five digits and a space, as in "00408 ". The length is tested first, so the
        // indexing stays inside short lines.
        EXPECT_TRUE(line.size() > 6 && std::all_of(line.begin(), line.begin() + 5, digit) && line[5] == ' ')
            << "a line without its frame: " << line;
    }
}

}  // namespace
}  // namespace app
