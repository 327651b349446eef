// From a saved game with a flag on the canyon's first stage: out of home by
// the adventure button, the pick of 65 on the map, the canyon's stages by
// their proofs, and the hawk beaten on 75.
#include "app/runner.h"

#include "screens/hint_type.h"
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
#include <vector>

namespace app {
namespace {

// A player back home from a run that flagged stages 1 and 65, who has seen
// home's hint and the flag's.
void saveWithTheCanyonFlagged(const std::filesystem::path& dir) {
    tw::testing::writeNewSave(dir, [](tw::ScoreData& save) {
        for (const std::size_t stage : {1u, 65u}) {
            (*save.mClearedStages)[stage] = true;
            (*save.mFlaggedStages)[stage] = true;
        }
        constexpr std::uint64_t cStarted = 1;
        save.mProgress = cStarted | tw::hintProgressBit(tw::HintType::Tutorial_Home) |
                         tw::hintProgressBit(tw::HintType::Tutorial_Flag);
    });
}

std::string playCanyon(const std::filesystem::path& dir) {
    saveWithTheCanyonFlagged(dir);
    const std::string script = std::string(TW_SOURCE_DIR) + "/assets/scripts/canyon_hawk.txt";
    const std::string data = dir.string();
    std::ostringstream out, err;
    EXPECT_EQ(runTiddlewhirl({"--scene", "Title", "--frames", "10450", "--input", script, "--data", data}, out, err), 0)
        << err.str();
    tw::testing::resetClassWideState();
    return out.str();
}

TEST(CanyonRun, FromTheFlagOnSixtyFiveThroughTheCanyonToTheHawksDefeat) {
    engine::testing::TempFolder data;
    const std::string trace = playCanyon(data.path() / "canyon");
    tw::testing::expectInOrder(
        trace, {"scene: loaded HomeStage", "[HomeStage] next adventure 1 asked", "[StageManager] pick a start stage",
                "[StageManager] stage 65 picked", "[StageManager] answer: yes", "net: GET /bundles/canyon 200",
                "scene: loaded Stage0065", "[World] stage 65 starts: theme CanyonOfAdventure", "ball: goal, next stage 66",
                "[World] stage 66 starts", "ball: goal, next stage 67", "[World] stage 67 starts",
                "ball: goal, next stage 68", "[World] stage 68 starts", "ball: goal, next stage 69",
                "[World] stage 69 starts", "ball: goal, next stage 75", "[StageManager] route drawn, marker 69 -> 75",
                "scene: loaded Stage0075", "[World] stage 75 starts", "[BossHawk] releases the ball",
                "ball: rescue accepted: roulette", "ball: the run goes on, stamina 2", "[BossHawk] perches",
                "[BossHawk] beaten", "[BossHawk] clears the stage with 9999", "[World] game over on stage 75",
                "[UIManagerHint] hint Boss_Hawk_Defeat shown", "[UIScoreBoard] results: 75 69 68 67 66 65",
                "[UIScoreBoard] closed and saved", "scene: loaded HomeStage", "[World] home hub entered"});
    EXPECT_EQ(tw::testing::faultsBesideBundles(trace), "") << trace;
}

}  // namespace
}  // namespace app
