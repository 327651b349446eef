/*
 * Plays the physics demo scene in a fresh engine for a fixed number of frames and judges it by the
 * lines its contact reporter logs. Running it twice and comparing those lines checks that the
 * simulation is repeatable.
 */
#include "app/demo_module.h"
#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/asset_paths.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

struct DemoRun {
    std::vector<std::string> trace;
    // The test takes the absolute dot product with the identity, which is the cosine of half the
    // angle turned, so staying below 0.99 means a turn of more than about 16 degrees.
    Quaternion ballRotation;
};

DemoRun runDemo(int frames) {
    // Capturing starts before the engine exists, so messages from loading are caught too.
    LogCapture log;
    Engine engine;
    engine.add<app::DemoModule>();
    engine.library().setRoot(AssetPaths::root());
    std::string error;
    EXPECT_TRUE(engine.scenes().loadSceneNow("physics_demo", LoadMode::Single, error)) << error;
    for (int i = 0; i < frames; ++i) engine.step();
    DemoRun run;
    for (const LogEntry& entry : log.entries()) {
        // Other log messages are left out, so they cannot make two equal runs differ.
        if (entry.message.starts_with("[ContactReporter]")) run.trace.push_back(entry.message);
    }
    const SceneObject* ball = engine.scenes().findObject("Ball");
    EXPECT_NE(ball, nullptr);
    if (ball) run.ballRotation = ball->transform().rotation();
    return run;
}

TEST(PhysicsDemo, TheSameRunTwiceTracesTheSameAndTheBallRollsToRest) {
    const DemoRun run = runDemo(400);  // 8 s
    const std::vector<std::string>& first = run.trace;
    const auto has = [&](const std::string& fragment) {
        return std::any_of(first.begin(), first.end(),
                           [&](const std::string& line) { return line.find(fragment) != line.npos; });
    };
    EXPECT_TRUE(has("Ball hit Ramp"));
    EXPECT_TRUE(has("Ball entered Zone"));
    EXPECT_TRUE(has("Ball hit Floor, normal (0, 1, 0)"));
    EXPECT_TRUE(has("Ball came to rest at ("));
    // It rolled: a ball that slid would still face the way it started.
    EXPECT_LT(std::fabs(glm::dot(run.ballRotation, identityRotation())), 0.99f);
    // Compares whole lines, including the printed positions and normals, in order.
    EXPECT_EQ(first, runDemo(400).trace);
}

}  // namespace
}  // namespace engine
