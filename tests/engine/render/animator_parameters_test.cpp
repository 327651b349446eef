/*
 * Exercises the animator's parameter store by itself, with no scene or engine. Damped floats move
 * towards a target by the time handed to each call, and the tests hold them to the closed formula
 * of a critically damped spring and to never passing the target. The remaining cases pin what
 * happens with zero times, unset names and values that are not finite, where the old value must
 * survive and a warning must be logged.
 */
#include "engine/render/animator_parameters.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

constexpr float cFrame = 1.0f / 60.0f;

TEST(AnimatorParameters, DampingApproachesTheTargetLikeACriticallyDampedSpring) {
    AnimatorParameters animator;
    float previous = 0.0f;
    for (int frame = 1; frame <= 60; ++frame) {
        animator.setFloat("Forward", 1.0f, 0.1f, cFrame);
        const float value = animator.getFloat("Forward");
        // Checked on every frame, since a spring that overshoots and comes back would still end
        // near 1.
        EXPECT_GE(value, previous) << "frame " << frame;
        EXPECT_LE(value, 1.0f) << "frame " << frame;
        previous = value;
        // A critically damped spring of rate w = 2 / 0.1 from rest at 0 is at
        // 1 - (1 + w t) e^(-w t): 1 - 3 / e^2 after 0.1 s.
        if (frame == 6) {
            // Frame 6 is 6 / 60 = 0.1 s, so w t = 2 and the expected value is about 0.594. The
            // tolerance leaves room for stepping by frames instead of solving exactly.
            EXPECT_NEAR(value, 1.0f - 3.0f * std::exp(-2.0f), 0.01f);
        }
    }
    EXPECT_NEAR(previous, 1.0f, 1e-4f);

    // The same parameter is sent back down, so the no-overshoot rule is tested from above as well:
    // it may not dip below 0.
    for (int frame = 0; frame < 120; ++frame) animator.setFloat("Forward", 0.0f, 0.1f, cFrame);
    EXPECT_NEAR(animator.getFloat("Forward"), 0.0f, 1e-4f);
    EXPECT_GE(animator.getFloat("Forward"), 0.0f);
}

TEST(AnimatorParameters, DampingEdgeCases) {
    AnimatorParameters animator;
    animator.setFloat("Big step", 1.0f, 0.1f, 5.0f);  // one long frame gets there, not past it
    EXPECT_NEAR(animator.getFloat("Big step"), 1.0f, 1e-3f);
    EXPECT_LE(animator.getFloat("Big step"), 1.0f);
    // A damp time of zero means no damping, so the target is reached exactly in one call.
    animator.setFloat("At once", 0.7f, 0.0f, cFrame);
    EXPECT_EQ(animator.getFloat("At once"), 0.7f);
    // With no time passed nothing moves, and a parameter that was never set starts from 0.
    animator.setFloat("Paused", 0.7f, 0.1f, 0.0f);
    EXPECT_EQ(animator.getFloat("Paused"), 0.0f);
    animator.setFloat("Plain", -2.5f);
    EXPECT_EQ(animator.getFloat("Plain"), -2.5f);
    EXPECT_EQ(animator.getFloat("Never set"), 0.0f);

    // Each parameter keeps its own rate: damping one leaves another alone.
    animator.setFloat("A", 1.0f, 0.1f, cFrame);
    const float a = animator.getFloat("A");
    animator.setFloat("B", 1.0f, 0.1f, cFrame);
    // Exact equality holds because B starts from rest just as A did. A rate shared between names
    // would give B a head start.
    EXPECT_EQ(animator.getFloat("B"), a);

    LogCapture log;
    // A NaN target must leave A where it was, and the warning must name the parameter.
    animator.setFloat("A", std::nanf(""), 0.1f, cFrame);
    EXPECT_EQ(animator.getFloat("A"), a);
    EXPECT_TRUE(log.contains("[AnimatorParameters] 'A'"));
}

TEST(AnimatorParameters, SpeedAndRootMotionAreKeptAndTheDeltaIsZero) {
    AnimatorParameters animator;
    EXPECT_EQ(animator.speed(), 1.0f);
    EXPECT_FALSE(animator.applyRootMotion());
    animator.setSpeed(1.5f);
    animator.setApplyRootMotion(true);
    EXPECT_EQ(animator.speed(), 1.5f);
    EXPECT_TRUE(animator.applyRootMotion());
    EXPECT_EQ(animator.rootMotionDelta(), glm::vec3(0.0f));

    LogCapture log;
    // Infinity is refused like NaN: the speed stays 1.5 and one warning is logged.
    animator.setSpeed(INFINITY);
    EXPECT_EQ(animator.speed(), 1.5f);
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace engine
