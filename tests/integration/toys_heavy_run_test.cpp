/*
 * Runs the heavy toys scene twice from a script and checks its printed trace. The two traces must
 * be identical, and the first must then contain the expected events in order: the shot, each toy
 * taking and launching the ball, the rest, and the release of the toys. The search moves forward
 * through the trace as it goes, so an event that comes too early counts as missing.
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

std::string play(const std::string& data) {
    // The second run would otherwise inherit class-wide state from the first, and the traces could
    // differ for that reason alone.
    tw::testing::resetClassWideState();
    std::ostringstream out, err;
    const std::string script = std::string(TW_SOURCE_DIR) + "/assets/scripts/toys_heavy.txt";
    // The list holds views, so the script path is a named string that lives until the run has
    // ended.
    const std::vector<std::string_view> args = {"--scene", "toys_heavy", "--frames", "1000",
                                                "--input", script,       "--data",   data, "--trace", "sound"};
    EXPECT_EQ(runTiddlewhirl(args, out, err), 0) << err.str();
    return out.str();
}

TEST(ToysHeavyRun, OneShotRidesEveryHeavyToyInTurnAndTheRestReleasesThemTheSameEveryRun) {
    engine::testing::TempFolder data;
    const std::string trace = play((data.path() / "first").string());
    // Compares the whole text, so one changed digit anywhere counts. Each run has a folder of its
    // own and starts without a save.
    EXPECT_EQ(trace, play((data.path() / "second").string()));
    std::size_t at = 0;
    // Numbers are matched as printed text: a launch that moves by one in the last printed digit
    // fails. Where only the speed is expected, the launch line and its "moving" part are two
    // entries. The toys are released in the order in which they took the ball.
    for (const char* expected : {"info: [ShotDriver] Pip is shot",
                                 "sound: play Rumbball",
                                 "toy: Cannon takes the ball",
                                 "sound: play CannonHatch",
                                 "info: [ToyCannon] Cannon opens its hatch; the camera zooms in to 0",
                                 "ui: Hatch 0 DoTask 1",
                                 "toy: Cannon launches the ball at (0, 1.34, 4.7) moving (0, 8.03, 11.47)",
                                 "sound: play Cannon",
                                 "shakes 0.1",
                                 "toy: Boat takes the ball",
                                 "sound: play Boat",
                                 "info: [ToyBoat] Boat sets sail",
                                 "toy: Boat launches the ball at (0, 1, 29) moving (0, 5, 5)",
                                 "toy: Platform takes the ball",
                                 "sound: play Lift",
                                 "info: [ToyLift] Platform rises",
                                 "toy: Platform launches the ball",
                                 "moving (0, 3, 4)",
                                 "sound: play Rumbball",
                                 "toy: RailIn takes the ball",
                                 "toy: RailIn launches the ball at (0, 0.75, 48.63) moving (0, 6.55, 4.59)",
                                 "sound: play Switch",
                                 "info: [ToyActivator] Switch sets 1 targets going",
                                 "toy: Switch takes the ball",
                                 "ui: Door 0 DoTask 1",
                                 "info: [ToyActivator] Switch shows the dash effect",
                                 "toy: Switch launches the ball",
                                 "moving (0, 4, 12)",

                                 "info: [ToyActivator] Switch keeps the shot going for 2 s",
                                 "ball: rest at",
                                 "toy: Cannon is released",
                                 "toy: Boat is released",
                                 "info: [ToyBoat] Boat sails back",
                                 "toy: Platform is released",
                                 "info: [ToyLift] Platform sinks",
                                 "toy: RailIn is released",
                                 "toy: Switch is released",
                                 "info: [ToyLift] Platform is back at rest",
                                 "info: [ToyBoat] Boat is back at its berth"}) {
        const std::size_t found = trace.find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected << "\n" << trace;
        // The next search starts at this match, not after it, so the following entry may lie on
        // the same line, as "moving (0, 3, 4)" does. Two equal neighbours in the list would both
        // match one event.
        at = found;
    }
    // Only warnings whose tag starts with "Toy" count here.
    EXPECT_EQ(trace.find("warning: [Toy"), std::string::npos) << trace;
}

}  // namespace
}  // namespace app
