#include "app/runner.h"

#include "tests/engine/storage/temp_folder.h"
#include "tests/support/class_wide_state.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

// One run, as in a process of its own: the class-wide tables start afresh.
std::string play(const std::string& scene, const std::string& data) {
    tw::testing::resetClassWideState();
    std::ostringstream out, err;
    const std::vector<std::string_view> args = {"--scene", scene, "--frames", "60", "--data", data};
    EXPECT_EQ(runTiddlewhirl(args, out, err), 0) << err.str();
    return out.str();
}

// What a player sees of a stage's start, in order, the same every run.
TEST(StageRun, AStageStartsWithItsMusicMembersAndBallTheSameEveryRun) {
    engine::testing::TempFolder data;  // one per test: each run gets a folder inside it
    const std::string trace = play("Stage0012", (data.path() / "first").string());
    EXPECT_EQ(trace, play("Stage0012", (data.path() / "second").string()));
    std::size_t at = 0;
    for (const char* expected : {"analytics: LoadingWorld {\"StageID\": 12, \"RumbletID\": \"Pip\"}",
                                 "sound: play BGM_Forest", "info: [World] members loaded: Pip, Usa, Tora",
                                 "object: created Pip", "object: destroyed Pip",
                                 "info: [World] stage 12 starts: theme SingingForest, ball Pip, stamina 5"}) {
        const std::size_t found = trace.find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected << "\n" << trace;
        at = found;
    }
    EXPECT_EQ(trace.find("warning"), std::string::npos) << trace;
}

TEST(StageRun, TheHomeSceneEntersTheHomeHub) {
    engine::testing::TempFolder data;
    const std::string trace = play("HomeStage", data.path().string());
    EXPECT_NE(trace.find("info: [World] home hub entered: ball Pip"), std::string::npos) << trace;
    EXPECT_NE(trace.find("sound: play BGM_Home"), std::string::npos) << trace;
}

}  // namespace
}  // namespace app
