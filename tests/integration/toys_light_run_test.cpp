/*
 * Checks the light toys in two ways. The first test runs the scene through the runner twice,
 * compares the traces and follows the events in order, from the first shot to the clear. The
 * second builds an engine itself, loads the same scene and calls two pads directly, to see that
 * each applies its own push. It sets the data folder and class-wide state by hand, as no runner
 * does it there.
 */
#include "app/demo_module.h"
#include "app/game_modules.h"
#include "app/runner.h"
#include "ball/rumblet.h"
#include "core/game_utility_scene.h"
#include "engine/loop/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/data_folder.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/support/class_wide_state.h"
#include "toys/toy_force.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

std::string play(const std::string& data) {
    tw::testing::resetClassWideState();
    std::ostringstream out, err;
    const std::string script = std::string(TW_SOURCE_DIR) + "/assets/scripts/toys_light.txt";
    const std::vector<std::string_view> args = {"--scene", "toys_light", "--frames", "360", "--input", script,
                                                "--data", data, "--trace", "sound"};
    EXPECT_EQ(runTiddlewhirl(args, out, err), 0) << err.str();
    return out.str();
}

TEST(ToysLightRun, TheShotMeetsEachToyTheToysAreReleasedAtRestAndTheDropClearsTheSameEveryRun) {
    engine::testing::TempFolder data;
    const std::string trace = play((data.path() / "first").string());
    EXPECT_EQ(trace, play((data.path() / "second").string()));
    // Two shots are expected: the first meets the toys and comes to rest, which releases them; the
    // second reaches the star and clears the stage. The second "Pip is shot" is found only because
    // the search has moved on by then.
    std::size_t at = 0;
    for (const char* expected :
         {"object: destroyed FakeStar", "info: [StarDrop] A star drop stands in for the star",
          "info: [ShotDriver] Pip is shot", "sound: play Gimmick", "toy: PadUp pushes the ball",
          "toy: PadOn pushes the ball", "toy: Candle lets the ball fly on", "sound: play Tube",
          "toy: Rail takes the ball", "toy: Rail launches the ball at (0, 3.5, 15.8) moving (0, 4, 6.93)",
          "ball: rest at", "toy: PadUp is released", "toy: PadOn is released",
          "toy: Candle is released", "toy: Rail is released", "info: [ShotDriver] Pip is shot",
          "info: [GoalStar] Star rises", "sound: play Star", "info: [World] stage -1 cleared"}) {
        const std::size_t found = trace.find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected << "\n" << trace;
        // Starting at the match, not after it, lets neighbouring entries share a line.
        at = found;
    }
}

TEST(ToysLightRun, TwoPadsFromOneTemplatePushAsTheirOverridesSay) {
    engine::testing::TempFolder data;
    engine::DataFolder::setCurrent(data.path());
    tw::testing::resetClassWideState();
    {
        // The inner block destroys the engine before the class-wide state and the data folder are
        // reset below, so its teardown still finds both as they were.
        engine::Engine engine;
        addGameModules(engine);
        engine.add<DemoModule>();
        std::string error;
        ASSERT_TRUE(engine.scenes().loadSceneNow("toys_light", engine::LoadMode::Single, error)) << error;
        tw::Rumblet& ball = *tw::GameUtility::findComponent<tw::Rumblet>(engine.scenes(), "Pip");
        ball.releaseRigidBody();
        engine::RigidBody& body = *ball.getComponent<engine::RigidBody>();
        const struct {
            const char* pad;
            engine::Vector3 push;
        } cases[] = {{"PadUp", {0.0f, 4.0f, 0.0f}}, {"PadOn", {0.0f, 0.0f, 2.0f}}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.pad);
            tw::ToyForce& pad = *tw::GameUtility::findComponent<tw::ToyForce>(engine.scenes(), c.pad);
            EXPECT_EQ(pad.cPushForce, c.push);
            EXPECT_TRUE(pad.TransformDirection);  // the template's, kept
            // Takes away the push of the previous pad, so the velocity read below is from this pad
            // alone.
            body.setVelocity(engine::Vector3(0.0f));
            pad.startBind(ball, -1, -1);
            // The push acts as an impulse, divided by the mass: with a mass of 2, (0, 4, 0) would
            // give (0, 2, 0).
            EXPECT_EQ(body.velocity(), c.push / body.mass());
        }
    }
    tw::testing::resetClassWideState();
    engine::DataFolder::resetCurrent();
}

}  // namespace
}  // namespace app
