/*
 * Checks the camera's pure calculations against worked values: zoom to depth and back, the goal
 * while aiming, the follow rate and the decay of a shake.
 */
#include "ball/camera_math.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(CameraMath, ZoomAndAimGoals) {
    // Both depths fit -25 - 19 * zoom: 1.64 gives -56.16 and -0.5 gives -15.5. The ratio runs from
    // 0 at the near end to 1 at the far one.
    EXPECT_NEAR(CameraMath::zoomZ(1.64f), -56.16f, 1e-4f);
    EXPECT_FLOAT_EQ(CameraMath::zoomRatio(-56.16f), 1.0f);
    EXPECT_NEAR(CameraMath::zoomZ(-0.5f), -15.5f, 1e-5f);
    EXPECT_FLOAT_EQ(CameraMath::zoomRatio(-15.5f), 0.0f);
    struct Case {
        float side, zoom, x, z;
    };
    // x is 4 * side, and the depth follows the larger of zoom and the size of side: 0.5 beats 0.2,
    // so z is -25 - 19 * 0.5 = -34.5.
    for (const Case& c : {Case{-0.5f, 0.2f, -2.0f, -34.5f}, Case{0.0f, 0.8f, 0.0f, -40.2f}, Case{1.0f, 0.0f, 4.0f, -44.0f}}) {
        SCOPED_TRACE(c.side);
        const engine::Vector3 goal = CameraMath::aimingOffsetGoal({9, 7, -39}, c.side, c.zoom);
        EXPECT_NEAR(goal.x, c.x, 1e-5f);
        EXPECT_FLOAT_EQ(goal.y, 7.0f);
        EXPECT_NEAR(goal.z, c.z, 1e-4f);
    }
    EXPECT_FLOAT_EQ(CameraMath::followRate(0.02f), 0.1f);
    EXPECT_FLOAT_EQ(CameraMath::followRate(0.2f), 1.0f);
}

TEST(CameraMath, AShakeFlipsAndShrinksUntilItIsSpent) {
    struct Case {
        float strength;
        int steps;
    };
    // The counts fit a shrink to nine tenths per step that ends below 0.01: 0.1 * 0.9^22 is about
    // 0.0098.
    for (const Case& c : {Case{0.1f, 22}, Case{1.0f, 44}, Case{0.0f, 1}}) {
        SCOPED_TRACE(c.strength);
        engine::Vector3 offset(c.strength, -c.strength, 3.0f);
        // Starts at 1 because the final call, which returns false, is a step as well.
        int steps = 1;
        float previous = offset.x;
        while (CameraMath::shakeStep(offset)) {
            EXPECT_LT(offset.x * previous, 0.0f);  // changes side every step
            previous = offset.x;
            ++steps;
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(offset, engine::Vector3(0.0f));
    }
}

}  // namespace
}  // namespace tw
