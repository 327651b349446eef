/*
 * Runs two scenes, the menu demo and the prologue, through the command line runner with scripted
 * input and checks their traces. runScene starts from reset class-wide state and an empty data
 * folder, and returns the trace text. Each test runs its scene twice to prove that it repeats
 * exactly, then looks for the key lines in order and for the absence of warnings.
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

std::string runScene(const std::string& scene, const std::string& frames) {
    tw::testing::resetClassWideState();
    engine::testing::TempFolder data;
    const std::string dir = data.path().string();
    // The scene's name also picks its input script, so a new scene tested here needs a script of
    // the same name.
    const std::string script = std::string(TW_SOURCE_DIR) + "/assets/scripts/" + scene + ".txt";
    std::ostringstream out, err;
    // The sound trace is switched on because the menu story expects "sound: play" lines among the
    // log lines.
    const int code = runTiddlewhirl({"--scene", scene, "--frames", frames, "--input", script, "--data", dir, "--trace", "sound"}, out, err);
    EXPECT_EQ(code, 0) << err.str();
    // Reset again after the run, so that later tests in the same process do not inherit this
    // scene's state.
    tw::testing::resetClassWideState();
    return out.str();
}

// Each line after the one before.
void expectInOrder(const std::string& trace, const std::vector<std::string>& story) {
    std::size_t at = 0;
    for (const std::string& line : story) {
        const std::size_t found = trace.find(line, at);
        // On failure the missing line is printed with the whole trace. The ASSERT ends this helper
        // but not the test that called it.
        ASSERT_NE(found, std::string::npos) << line << "\n" << trace;
        at = found + line.size();
    }
}

TEST(MenuDemoRun, MenuRescueAndMemberLevelsPlayTheSameEveryRun) {
    const std::string first = runScene("menu_demo", "800");
    EXPECT_EQ(first, runScene("menu_demo", "800"));
    // Menu answers count from 0: answer 3 is the fourth entry, Settings, and the next menu opened
    // is the one with Music and Sound effects. The stamp 00120 also ties that answer to its moment
    // in the run. Near the end, skipping the count must not lose the result: the level up to 3
    // still follows.
    expectInOrder(first, {
                             "[LocalNotifier] reminder in 3600 s, code 0",
                             "[LocalNotifier] reminder in 10800 s, code 1",
                             "[UIGameMenu] opened: Put the ball back | Retry | Streaming | Settings | Guide | Give up",
                             "00120 info: [UIGameMenu] answer 3",
                             "[UIGameMenu] opened: Music | Sound effects",
                             "[UIGameMenu] answer 99",
                             "[UIGameMenu] closed",
                             "[UIHowHelp] asks 11053 (no advert)",
                             "[UIHowHelp] answer 0: accepted",
                             "[UIHowHelp] the roulette spins",
                             "sound: play Beep",
                             "[UIHowHelp] pressed: the board brakes",
                             "sound: play RouletteDecide",
                             "[UIHowHelp] stopped on segment",
                             "[UIManagerWindow] roulette closed, sector",
                             "[UIMemberLevel] slot 0: Pip Lv.2, 9500 to 450",
                             "[UIMemberLevel] opened with 3 members",
                             "[UIMemberLevel] count skipped",
                             "[UIMemberLevel] slot 0: level up to Lv.3",
                             "[UIMemberLevel] closed",
                             "[MenuDemo] done",
                         });
    // A story in the right order is not enough; a warning or error anywhere in the trace fails the
    // test too.
    EXPECT_EQ(first.find("warning"), std::string::npos) << first;
    EXPECT_EQ(first.find("error"), std::string::npos) << first;
}

TEST(PrologueRun, SevenPagesThenTheFirstTutorialStage) {
    const std::string first = runScene("Prologue", "800");
    EXPECT_EQ(first, runScene("Prologue", "800"));
    std::vector<std::string> story;
    for (int page = 1; page <= 7; ++page) {
        // The message number follows from the page: page 1 shows 40000 and page 7 shows 40006.
        story.push_back("[Prologue] page " + std::to_string(page) + " of 7: message " + std::to_string(39999 + page));
    }
    // After the last page the order matters: the prologue names the stage, the stage manager
    // leaves for it, and then the scene is loaded.
    story.push_back("[Prologue] the story is over: the stage manager takes stage 1001");
    story.push_back("[StageManager] leaving -2 for 1001");
    story.push_back("scene: loaded Stage1001");
    expectInOrder(first, story);
    EXPECT_EQ(first.find("warning"), std::string::npos) << first;
}

}  // namespace
}  // namespace app
