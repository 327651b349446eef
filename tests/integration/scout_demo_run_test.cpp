#include "app/command_line.h"
#include "app/runner.h"

#include "tests/engine/storage/temp_folder.h"
#include "tests/support/class_wide_state.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

std::string runScoutDemo(std::vector<std::string_view> extra = {}) {
    tw::testing::resetClassWideState();
    engine::testing::TempFolder data;
    const std::string dir = data.path().string();
    const std::string script = std::string(TW_SOURCE_DIR) + "/assets/scripts/scout_demo.txt";
    std::vector<std::string_view> args{"--scene", "scout_demo", "--frames", "300", "--input", script, "--data", dir};
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream out, err;
    EXPECT_EQ(runTiddlewhirl(args, out, err), 0) << err.str();
    tw::testing::resetClassWideState();
    return out.str();
}

TEST(ScoutDemoRun, BrowsesPicksShowsBuysAndLeavesTheSameEveryRun) {
    const std::string first = runScoutDemo();
    EXPECT_EQ(first, runScoutDemo());
    EXPECT_EQ(first.find("warning:"), std::string::npos) << first;
    EXPECT_EQ(first.find("error:"), std::string::npos) << first;
    // In this order, each after the one before.
    const std::vector<std::string> story = {
        "[HomeStage] shop Buddy opened",
        "[UIScoutWindow] opened (mode -1)",
        "[UIScoutWindow] tab 0",
        "[UIScoutWindow] list rests at 192",
        "[UIScoutWindow] tab 2",
        "[UIScoutWindow] list rests at",
        "[UIScoutWindow] tab 1",
        "[UIScoutWindow] item (1, 1) Adventure pack: available",
        "[UIScoutWindow] character Tora shown",
        "[UIScoutWindow] details closed",
        "[UIScoutWindow] buy (1, 1) handed on",
        "[UIScoutWindow] seq_GrantPack: Adventure pack (Pack_adventure)",
        "[UIScoutWindow] left",
        "[ScoutDemo] the shop has closed",
    };
    std::size_t at = 0;
    for (const std::string& line : story) {
        const std::size_t found = first.find(line, at);
        ASSERT_NE(found, std::string::npos) << line;
        at = found + line.size();
    }
}

TEST(ScoutDemoRun, AHeldClockPast2038RepeatsToo) {
    const std::string first = runScoutDemo({"--clock", "2040-02-29T12:00:00"});
    EXPECT_EQ(first, runScoutDemo({"--clock", "2040-02-29T12:00:00"}));
    EXPECT_NE(first.find("[ScoutDemo] the shop has closed"), std::string::npos);
}

TEST(ScoutDemoRun, TheClockTakesARealDateAndTimeOnly) {
    EXPECT_TRUE(parseCommandLine({"--clock", "2040-02-29T23:59:59"}).error.empty());
    for (std::string_view bad : {"2041-02-29T12:00:00", "2040-13-01T00:00:00", "2040-01-01T24:00:00",
                                 "2040-01-01 00:00:00", "2040-1-01T00:00:00", "+040-01-01T00:00:00", "now"}) {
        EXPECT_NE(parseCommandLine({"--clock", bad}).error.find("--clock"), std::string::npos) << bad;
    }
}

}  // namespace
}  // namespace app
