#include "app/runner.h"

#include "tests/engine/storage/temp_folder.h"
#include "tests/support/class_wide_state.h"
#include "tests/support/trace_order.h"

#include <gtest/gtest.h>


#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

using tw::testing::expectInOrder;

// One run, as in a process of its own: the class-wide tables start afresh.
std::string play(const std::string& scene, const std::string& data, const char* frames = "60",
                 const std::string& input = "") {
    tw::testing::resetClassWideState();
    std::ostringstream out, err;
    std::vector<std::string_view> args = {"--scene", scene, "--frames", frames, "--data", data, "--trace", "sound"};
    if (!input.empty()) args.insert(args.end(), {"--input", input});
    EXPECT_EQ(runTiddlewhirl(args, out, err), 0) << err.str();
    return out.str();
}

// The lines of the trace that hold `text`, each cut to its frame number.
std::vector<std::string> framesOf(const std::string& trace, const std::string& text) {
    std::vector<std::string> frames;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(text) != std::string::npos) frames.push_back(line.substr(0, 5));
    }
    return frames;
}

// What a player sees of a stage's start, in order, the same every run.
TEST(StageRun, AStageStartsWithItsMusicMembersAndBallTheSameEveryRun) {
    engine::testing::TempFolder data;  // one per test: each run gets a folder inside it
    const std::string trace = play("Stage0012", (data.path() / "first").string());
    EXPECT_EQ(trace, play("Stage0012", (data.path() / "second").string()));
    expectInOrder(trace, {"analytics: LoadingWorld {\"StageID\": 12, \"RumbletID\": \"Pip\"}",
                          "sound: play BGM_Forest", "info: [World] members loaded: Pip, Usa, Tora",
                          "object: created Pip", "object: destroyed Pip",
                          "info: [World] stage 12 starts: theme SingingForest, ball Pip, stamina 5"});
    EXPECT_EQ(trace.find("warning"), std::string::npos) << trace;
}

TEST(StageRun, TheHomeSceneEntersTheHomeHub) {
    engine::testing::TempFolder data;
    const std::string trace = play("HomeStage", data.path().string());
    EXPECT_NE(trace.find("info: [World] home hub entered: ball Pip"), std::string::npos) << trace;
    EXPECT_NE(trace.find("sound: play BGM_Home"), std::string::npos) << trace;
}

// The HUD demo's script taps each button once while the ball may not act and
// once while it may: only the second of each pair starts anything.
TEST(StageRun, TheHudDemoAnswersOnlyTheTapsTheBallsStateAllows) {
    engine::testing::TempFolder data;
    const std::string script = std::string(TW_SOURCE_DIR) + "/assets/scripts/hud_demo.txt";
    const std::string trace = play("hud_demo", (data.path() / "first").string(), "400", script);
    EXPECT_EQ(trace, play("hud_demo", (data.path() / "second").string(), "400", script));
    EXPECT_EQ(framesOf(trace, "[UIManager2D] state Rotate"), std::vector<std::string>{"00054"});
    EXPECT_EQ(framesOf(trace, "[UIManager2D] state GameMenu"), std::vector<std::string>{"00220"});
    EXPECT_EQ(framesOf(trace, "[UIManager2D] state Snap"), std::vector<std::string>{"00275"});
    EXPECT_EQ(framesOf(trace, "[UIManager2D] game over").size(), 1u);
}


// The interactions script reads as play, the same on every run; a run that
// continues the save starts with the music the first switched off.
TEST(StageRun, TheInteractionsScriptPlaysEachInteractionTheSameEveryRun) {
    engine::testing::TempFolder data;
    const std::string script = std::string(TW_SOURCE_DIR) + "/assets/scripts/interactions.txt";
    const std::string first = (data.path() / "first").string();
    const std::string trace = play("Stage0012", first, "1400", script);
    EXPECT_EQ(trace, play("Stage0012", (data.path() / "second").string(), "1400", script));
    expectInOrder(trace,
         {"00300 info: [UIManager2D] rotate mode (zoom 1, yaw ", "00350 info: [UIManager2D] rotate mode over",
          "00380 info: [UIManager2D] move mode (zoom 1.64, yaw ", "00470 info: [UIManager2D] move mode over",
          "[UIManager2D] character Pip -> Usa", "[UIManager2D] snapshot open (time scale 0)",
          "[UIManager2D] snapshot closed (time scale 1)", "[UIManager2D] menu settings: Music:On",
          "[UIManager2D] setting Music:Off", "[UIManager2D] opens the guide page https://",
          "[UIManager2D] menu streaming: 6050 6051", "[UIManager2D] give up declined", "[UIManager2D] ball put back",
          "[UIManager2D] given up", "[World] game over on stage 12, out of stamina"});
    EXPECT_EQ(trace.find("warning"), std::string::npos) << trace;
    EXPECT_NE(play("Stage0012", first, "1400", script).find("[UIManager2D] menu settings: Music:Off"),
              std::string::npos);
}

TEST(StageRun, TheHomeInteractionsScriptEndsAtTheTitle) {
    engine::testing::TempFolder data;
    const std::string script = std::string(TW_SOURCE_DIR) + "/assets/scripts/home_interactions.txt";
    const std::string trace = play("HomeStage", (data.path() / "first").string(), "780", script);
    EXPECT_EQ(trace, play("HomeStage", (data.path() / "second").string(), "780", script));
    expectInOrder(trace,
         {"00440 info: [HomeStage] news board closed", "00450 info: [UIManager2D] state Rotate",
          "00450 info: [HomeStage] shop buttons hidden", "00480 info: [HomeStage] shop buttons shown",
          "00490 info: [HomeStage] area display hidden", "00510 info: [HomeStage] shop buttons shown",
          "[UIManager2D] menu home: 6002 6010 6052 6004", "[UIManager2D] opens the guide page",
          "00761 info: [UIManager2D] back to the title"});
}

}  // namespace
}  // namespace app
