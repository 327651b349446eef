/*
 * Plays scripted demo scenes and checks their traces in two ways: two runs on separate new data
 * folders must print exactly the same text, and chosen lines must appear in a given order with no
 * warning or error anywhere. play() makes one run and returns its trace, which expectInOrder()
 * then searches from front to back.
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

std::string play(const std::string& scene, const char* frames, const std::string& data) {
    // Both runs of a test share one process, so what the first leaves in class-wide state could
    // change the second's trace.
    tw::testing::resetClassWideState();
    std::ostringstream out, err;
    // The scene's name also picks its input: skills_demo reads skills_demo.txt.
    const std::string script = TW_SOURCE_DIR "/assets/scripts/" + scene + ".txt";
    const std::vector<std::string_view> args = {"--scene", scene, "--frames", frames, "--input", script, "--data", data};
    EXPECT_EQ(runTiddlewhirl(args, out, err), 0) << err.str();
    return out.str();
}

void expectInOrder(const std::string& trace, std::initializer_list<const char*> lines) {
    std::size_t at = 0;
    for (const char* expected : lines) {
        const std::size_t found = trace.find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected << "\n" << trace;
        // The next search starts on this match, not after it, so two equal neighbours in the list
        // would both be met by one line. A repeated entry needs a different one between, as the
        // two "capsule: released" have.
        at = found;
    }
    EXPECT_EQ(trace.find("warning:"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("error:"), std::string::npos) << trace;
}

// What a new player sees of each rider's skill, then the replay; the same
// on every run.
TEST(SkillsDemoRun, EachSkillActsByTheScriptAndTheFirstShotsPlayBackTheSameEveryRun) {
    engine::testing::TempFolder data;
    const std::string trace = play("skills_demo", "2400", (data.path() / "first").string());
    // The folders' paths differ, so equal traces also mean that no line prints where the data
    // lies.
    EXPECT_EQ(trace, play("skills_demo", "2400", (data.path() / "second").string()));
    expectInOrder(trace, {"skill: Dash: push (0, 0, 22)", "info: [BlockWall] Wall breaks", "ball: blast",
                          "skill: Glider: flight (0, 0, -11)", "skill: Glider: Done", "skill: Dive: Active",
                          "skill: Dive: push (0, -14, 0)", "skill: Speedup: time scale 3.5",
                          "skill: Speedup: time scale 1", "skill: Backspin: Done",
                          "skill: Collection: gathering within 3", "ball: candy", "replay: track 1: Pip",
                          "replay: track 1: shot, power 0.5", "replay: track 1: rest", "replay: track 2: Tora",
                          "replay: track 2: rest"});
}

TEST(HomeCapsuleRun, TwoDrawsRollLandBurstAndDropTheFigureTheSameEveryRun) {
    engine::testing::TempFolder data;
    const std::string trace = play("home_capsule", "1200", (data.path() / "first").string());
    EXPECT_EQ(trace, play("home_capsule", "1200", (data.path() / "second").string()));
    expectInOrder(trace, {"capsule: released", "capsule: bounce on Ramp", "capsule: landed on Floor",
                          "capsule: figure Tora", "capsule: burst, the figure drops", "capsule: released",
                          "capsule: bounce on Ramp", "capsule: landed on Floor", "capsule: burst"});
}

}  // namespace
}  // namespace app
