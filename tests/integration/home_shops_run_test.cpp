/*
 * Runs the whole program twice in this process, each time on a newly written save with one star
 * drop and with the same scripted input, and compares the complete output. Equal output shows that
 * the shop visit is repeatable; the ordered list of log lines then shows that it went through the
 * expected stages. Both runs need their own data folder and freshly reset static state, or the
 * first would influence the second.
 */
#include "app/runner.h"
#include "stage/score_data.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/support/class_wide_state.h"
#include "tests/support/new_save.h"
#include "tests/support/trace_faults.h"
#include "tests/support/trace_order.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace app {
namespace {

// A new game's save but for one star drop, as if picked up on the way home.
void newSaveWithAStarDrop(const std::filesystem::path& dir) {
    tw::testing::writeNewSave(dir, [](tw::ScoreData& save) { save.mStardrop = 1; });
}

std::string runShops(const std::filesystem::path& dir) {
    newSaveWithAStarDrop(dir);
    // Static members outlive a run within one process. They are reset before it so that earlier
    // tests leave no trace, and again afterwards for whatever runs next.
    tw::testing::resetClassWideState();
    const std::string script = std::string(TW_SOURCE_DIR) + "/assets/scripts/home_shops.txt";
    // The arguments are string views, so the script path and this string need names that live
    // until the run returns; a view of a temporary would dangle.
    const std::string data = dir.string();
    // The draw is seeded from the local clock, so the clock is held.
    const std::vector<std::string_view> args{"--scene", "HomeStage", "--frames", "3540",    "--input",
                                             script,    "--data",    data,     "--clock", "2026-12-30T12:00:00"};
    std::ostringstream out, err;
    // A failure here does not stop the function, so the output still reaches the caller and can be
    // printed.
    EXPECT_EQ(runTiddlewhirl(args, out, err), 0) << err.str();
    tw::testing::resetClassWideState();
    return out.str();
}

// A new player's first buddy shop visit: the free draw and its capsule, both
// offers answered, the scout window opened and left, then a tree planted with
// the fruits keeper's star drop.
TEST(HomeShopsRun, ANewPlayerDrawsScoutsAndPlantsATreeTheSameEveryRun) {
    engine::testing::TempFolder data;
    const std::string first = runShops(data.path() / "first");
    // The folders differ between the runs, so the output must not contain the data path.
    EXPECT_EQ(first, runShops(data.path() / "second"));
    EXPECT_EQ(tw::testing::faultsBesideBundles(first), "") << first;
    // Entries can be the beginning of a line: the text after "drew " is left open, so the list
    // does not fix which draw came out. The reminder of 10800 s is three hours.
    tw::testing::expectInOrder(first, {
                                          "[HomeStage] news board opened",
                                          "[HomeStage] news board closed",
                                          "[HomeStage] buddy shop open (preset -1)",
                                          "[UIManagerWindow] message 11000",
                                          "[HomeStage] drew ",
                                          "[HomeStage] saved after the draw",
                                          "[HomeStage] capsule opens",
                                          "[UIManagerWindow] answer 1 by the back key",
                                          "[UIManagerWindow] answer 0",
                                          "[HomeStage] buddy shop introduced",
                                          "[HomeStage] scout window opens (preset 100)",
                                          "[HomeStage] scout window closed",
                                          "[HomeStage] saved after the scout window",
                                          "[UIManagerWindow] message 11020",
                                          "[UIManagerWindow] answer 2 by the back key",
                                          "[UIManagerWindow] message 11019",
                                          "[HomeStage] saved after the visit",
                                          "[HomeStage] area Buddy left",
                                          "[HomeStage] area Fruits entered",
                                          "[HomeStage] fruits event 10",
                                          "[HomeStage] planted Apple in tree 1",
                                          "[HomeStage] reminder in 10800 s",
                                          "[HomeStage] area Fruits left",
                                      });
}

}  // namespace
}  // namespace app
