/*
 * Plays the whole members script through the command line runner and compares its trace with an
 * expected story. A save holding two drinks is written first by a short-lived engine in a
 * temporary folder, then the runner starts on that folder with a fixed clock and a chosen server
 * mode. Class-wide state is reset around both stages, because they share one process and the
 * second must not see what the first left behind.
 */
#include "app/command_line.h"
#include "app/game_modules.h"
#include "app/runner.h"
#include "engine/loop/engine.h"
#include "engine/platform/share.h"
#include "engine/storage/data_folder.h"
#include "stage/sequence_data.h"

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

// A new player's save that holds two power drinks.
void writeSaveWithDrinks(const std::string& dir) {
    tw::testing::resetClassWideState();
    engine::DataFolder::setCurrent(dir);
    {
        engine::Engine engine;
        addGameModules(engine);
        tw::SequenceData& data = tw::SequenceData::GetInstance();
        // The first frame runs before the drinks are set, so nothing it does to the data can come
        // after them.
        engine.step();
        data.mPowerDrink = 2;
        EXPECT_TRUE(data.SaveData());
    }
    engine::DataFolder::resetCurrent();
    tw::testing::resetClassWideState();
}

std::string runMembers(std::string_view server) {
    // A new folder for each call, so a second run does not start from the save left by the first.
    engine::testing::TempFolder data;
    const std::string dir = data.path().string();
    writeSaveWithDrinks(dir);
    const std::string script = std::string(TW_SOURCE_DIR) + "/assets/scripts/home_members.txt";
    // The arguments are views, so script and dir are named variables that outlive the call; a
    // temporary string would leave a view dangling.
    const std::vector<std::string_view> args{"--scene", "HomeStage", "--frames", "1300", "--input", script,
                                             "--data",  dir,         "--clock",  "2026-12-30T12:00:00",
                                             "--game-server", server};
    std::ostringstream out, err;
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(runTiddlewhirl(args, out, err), 0) << err.str();
    tw::testing::resetClassWideState();
    return out.str();
}

// Other lines may stand between the expected ones; just their order counts. The search goes on
// behind each match, so a text listed twice must occur twice.
void expectInOrder(const std::string& trace, const std::vector<std::string_view>& story) {
    std::size_t at = 0;
    for (std::string_view line : story) {
        const std::size_t found = trace.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << trace;
        at = found + line.size();
    }
}

// The party rearranged, a drink given, the friend window against the
// stand-in server and a share, the same every run.
TEST(MembersRun, ArrangesThePartyGivesADrinkAndSharesTheCodeTheSameEveryRun) {
    const std::string first = runMembers("serve");
    // A second complete run must give the same trace to the byte, so anything random or timed in
    // it has to repeat.
    EXPECT_EQ(first, runMembers("serve"));
    EXPECT_EQ(tw::testing::faultsBesideBundles(first), "") << first;
    // Entries that break off, such as the friend code after TW, leave the changing rest of the
    // line unchecked.
    expectInOrder(first, {
                             "[HomeStage] party window open",
                             "[HomeStage] party slot 3: Tora",
                             "[HomeStage] drink given: Usa to 3",
                             "[HomeStage] party info: Tora",
                             "[HomeStage] friend code window open",
                             "[HomeStage] request /pipw/intro/issue: 200",
                             "[HomeStage] friend code TW",
                             "[HomeStage] request /pipw/intro/regist: 404",
                             "capture: share_image.png",
                             "[HomeStage] shares the picture: ",
                             "[HomeStage] friend code window closed",
                             "[HomeStage] party chosen",
                             "[HomeStage] circle members placed: 2",
                             "[HomeStage] area Circle left",
                         });
    EXPECT_EQ(first.find("member joined"), std::string::npos) << "no one has registered the code";
}

TEST(MembersRun, WithoutAServerTheCodeFailsAndNoOneJoins) {
    const std::string refused = runMembers("refused");
    // The request line is matched without a result after the colon. The failed code must still
    // leave the window closable and the party choosable.
    expectInOrder(refused, {
                               "[HomeStage] friend code window open",
                               "[HomeStage] request /pipw/intro/issue: ",
                               "[HomeStage] friend code Could not reach the server., 0 flags",
                               "[HomeStage] friend code window closed",
                               "[HomeStage] party chosen",
                           });
    EXPECT_EQ(refused.find("shares the picture"), std::string::npos) << "the share button stays inactive";
    EXPECT_EQ(refused.find("member joined"), std::string::npos);
}

}  // namespace
}  // namespace app
