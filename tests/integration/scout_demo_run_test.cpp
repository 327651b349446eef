/*
 * Plays the scripted scout_demo scene for a fixed number of frames through runTiddlewhirl and
 * judges the run by the text it writes to its output stream. runScoutDemo builds the arguments,
 * runs once and returns that text; expectStory walks it for lines in order, and plain searches
 * check what must be absent. Whole traces of two runs are compared to show that equal arguments
 * give equal output. Option errors are checked on parseCommandLine directly, without a run.
 */
#include "app/command_line.h"
#include "app/runner.h"

#include "tests/engine/storage/temp_folder.h"
#include "tests/support/class_wide_state.h"
#include "tests/support/trace_faults.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

// Class-wide state is reset on both sides of the run and each call has its own data folder, so a
// second call cannot start from what the first one saved. A non-zero exit code is reported with
// the error text, yet the trace is still returned.
std::string runScoutDemo(std::vector<std::string_view> extra = {}) {
    tw::testing::resetClassWideState();
    engine::testing::TempFolder data;
    const std::string dir = data.path().string();
    const std::string script = std::string(TW_SOURCE_DIR) + "/assets/scripts/scout_demo.txt";
    // The arguments are views, so script and dir must stay alive as named strings until the run
    // returns.
    std::vector<std::string_view> args{"--scene", "scout_demo", "--frames", "2330", "--input", script, "--data", dir};
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream out, err;
    EXPECT_EQ(runTiddlewhirl(args, out, err), 0) << err.str();
    tw::testing::resetClassWideState();
    return out.str();
}

// Each line after the one before.
void expectStory(const std::string& trace, const std::vector<std::string>& story) {
    // The search resumes behind the last match, so a line listed twice, such as "message: Touch to
    // go on", needs two occurrences. Lines in between are skipped.
    std::size_t at = 0;
    for (const std::string& line : story) {
        const std::size_t found = trace.find(line, at);
        ASSERT_NE(found, std::string::npos) << line;
        at = found + line.size();
    }
}

TEST(ScoutDemoRun, BuysWithStardustAndThroughTheStoreShowsEachGainAndLeavesTheSameEveryRun) {
    const std::string first = runScoutDemo();
    EXPECT_EQ(first, runScoutDemo());
    EXPECT_EQ(tw::testing::faultsBesideBundles(first), "") << first;
    // The balances chain: 2000 - 300 = 1700, - 100 = 1600, - 500 = 1100.
    expectStory(first, {
                           "[ScoutDemo] holding 2000 stardust, 200 moondust, 0 pumpkins",
                           "[UIScoutWindow] opened (mode -1)",
                           "[UIScoutWindow] paid 300 stardust, 1700 left",
                           "[UIScoutWindow] granted Gao (new)",
                           "[UIScoutWindow] saved",
                           "[HomeStage] capsule opens: Gao (new)",
                           "[UIScoutWindow] message: Touch to go on",
                           "[UIScoutWindow] message dismissed",
                           "[UIScoutWindow] paid 100 stardust, 1600 left",
                           "[HomeStage] TreasureBox opens: Power Drink",
                           "[UIScoutWindow] message: You got Power drink!",
                           "[UIScoutWindow] paid 500 stardust, 1100 left",
                           "[HomeStage] TreasureBox opens: Academy Cap",
                           "[UIScoutWindow] store asked: Pack_adventure",
                           "[UIScoutWindow] store answered: Purchased Pack_adventure T1",
                           "[UIScoutWindow] granted Tora (owned), Wan (new), Fox (new)",
                           "[HomeStage] capsule revealed: Tora (owned)",
                           "[HomeStage] upgrade: power",
                           "[HomeStage] capsule opens: Fox (new)",
                           "[HomeStage] TreasureBox opens: Skill Drink",
                           "[UIScoutWindow] message: Touch to go on",
                           "[UIScoutWindow] left",
                           "[ScoutDemo] the shop has closed",
                       });
}

TEST(ScoutDemoRun, AStoreThatCancelsGrantsNothingFromIt) {
    const std::string trace = runScoutDemo({"--store", "cancelled"});
    expectStory(trace, {"[UIScoutWindow] store answered: Cancelled Pack_adventure", "[UIScoutWindow] refused: nothing was bought",
                        "[ScoutDemo] the shop has closed"});
    // The trailing " T" matches a purchase answer such as "Pack_adventure T1".
    EXPECT_EQ(trace.find("Pack_adventure T"), std::string::npos);
    EXPECT_EQ(trace.find("Wan (new)"), std::string::npos);
    EXPECT_NE(parseCommandLine({"--store", "maybe"}).error.find("--store"), std::string::npos);
}

TEST(ScoutDemoRun, AHeldClockPast2038RepeatsToo) {
    const std::string first = runScoutDemo({"--clock", "2040-02-29T12:00:00"});
    EXPECT_EQ(first, runScoutDemo({"--clock", "2040-02-29T12:00:00"}));
    EXPECT_NE(first.find("[ScoutDemo] the shop has closed"), std::string::npos);
}

TEST(ScoutDemoRun, TheClockTakesARealDateAndTimeOnly) {
    EXPECT_TRUE(parseCommandLine({"--clock", "2040-02-29T23:59:59"}).error.empty());
    // In turn: no leap day in 2041, month 13, hour 24, a space for the T, a one-digit month, a
    // sign among the digits, and a word.
    for (std::string_view bad : {"2041-02-29T12:00:00", "2040-13-01T00:00:00", "2040-01-01T24:00:00",
                                 "2040-01-01 00:00:00", "2040-1-01T00:00:00", "+040-01-01T00:00:00", "now"}) {
        EXPECT_NE(parseCommandLine({"--clock", bad}).error.find("--clock"), std::string::npos) << bad;
    }
}

}  // namespace
}  // namespace app
