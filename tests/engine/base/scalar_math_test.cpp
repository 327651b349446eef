/*
 * Pins the float helpers for wrapping, interpolation, stepping and angles, mostly at their edges:
 * negative input, zero length, equal ends and a step larger than the distance left. Results that
 * are exact in float are compared with EXPECT_EQ, others with a small tolerance.
 */
#include "engine/base/scalar_math.h"

#include <gtest/gtest.h>

#include <numbers>

namespace engine {
namespace {

TEST(ScalarMath, ConstantsAreTheFloat32Values) {
    // The constants must match a value worked out in double and rounded to float once. Arithmetic
    // on already rounded floats could end one step away.
    EXPECT_EQ(cPi, static_cast<float>(std::numbers::pi));
    EXPECT_EQ(cTwoPi, static_cast<float>(2.0 * std::numbers::pi));
    EXPECT_EQ(cRad2Deg, static_cast<float>(180.0 / std::numbers::pi));
    EXPECT_EQ(cDeg2Rad, static_cast<float>(std::numbers::pi / 180.0));
}

TEST(ScalarMath, SignOfZeroIsPlusOne) {
    EXPECT_EQ(sign(0.0f), 1.0f);
    // Negative zero counts as zero here, so a test of the sign bit would give the wrong answer.
    EXPECT_EQ(sign(-0.0f), 1.0f);
    EXPECT_EQ(sign(2.5f), 1.0f);
    EXPECT_EQ(sign(-1e-30f), -1.0f);
}

TEST(ScalarMath, FmodTakesTheSignOfTheDividend) {
    struct Case {
        float dividend, divisor, expected;
    };
    const Case cases[] = {
        {7.0f, 3.0f, 1.0f}, {-7.0f, 3.0f, -1.0f}, {7.0f, -3.0f, 1.0f}, {-7.0f, -3.0f, -1.0f},
        {5.5f, 2.0f, 1.5f}, {-0.5f, 2.0f, -0.5f}, {6.0f, 3.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dividend << " % " << c.divisor);
        EXPECT_EQ(fmod(c.dividend, c.divisor), c.expected);
    }
}

TEST(ScalarMath, RepeatWrapsIntoZeroToLength) {
    struct Case {
        float t, length, expected;
    };
    // Unlike fmod, the result is never negative in these cases: -7.5 lies in the third period
    // below zero, and -7.5 + 3 * 3 = 1.5. A t equal to the length wraps to 0.
    const Case cases[] = {
        {0.0f, 3.0f, 0.0f},   {2.5f, 3.0f, 2.5f}, {3.0f, 3.0f, 0.0f},  {7.0f, 3.0f, 1.0f},
        {-1.0f, 3.0f, 2.0f},  {-3.0f, 3.0f, 0.0f}, {-7.5f, 3.0f, 1.5f}, {370.0f, 360.0f, 10.0f},
        {5.0f, 0.0f, 0.0f},   {5.0f, -2.0f, 0.0f},  // no length, no range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "repeat(" << c.t << ", " << c.length << ")");
        EXPECT_FLOAT_EQ(repeat(c.t, c.length), c.expected);
    }
}

TEST(ScalarMath, PingPongBouncesBetweenZeroAndLength) {
    struct Case {
        float t, length, expected;
    };
    // One full trip is twice the length. With length 2, t = 3 is on the way back at 4 - 3 = 1, and
    // t = -1 first wraps to 3 and so also gives 1.
    const Case cases[] = {
        {0.0f, 2.0f, 0.0f}, {1.5f, 2.0f, 1.5f}, {2.0f, 2.0f, 2.0f},  {3.0f, 2.0f, 1.0f},
        {4.0f, 2.0f, 0.0f}, {5.0f, 2.0f, 1.0f}, {-1.0f, 2.0f, 1.0f}, {0.7f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pingPong(" << c.t << ", " << c.length << ")");
        EXPECT_FLOAT_EQ(pingPong(c.t, c.length), c.expected);
    }
}

TEST(ScalarMath, InterpolationClampsWhereItShould) {
    EXPECT_EQ(lerp(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_EQ(lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(lerp(2.0f, 4.0f, 3.0f), 4.0f);
    EXPECT_EQ(lerpUnclamped(2.0f, 4.0f, 3.0f), 8.0f);

    EXPECT_EQ(inverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(inverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // The ends may be reversed: (3.5 - 4) / (2 - 4) = 0.25.
    EXPECT_EQ(inverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
    EXPECT_EQ(inverseLerp(3.0f, 3.0f, 3.0f), 0.0f);  // no range: no NaN

    EXPECT_EQ(clamp(5.0f, 0.0f, 2.0f), 2.0f);
    EXPECT_EQ(clamp01(-0.5f), 0.0f);
}

TEST(ScalarMath, MoveTowardsStopsAtTheTarget) {
    EXPECT_EQ(moveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(moveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // Only 1 is left and the step is 3, so the target itself is returned, not 12.
    EXPECT_EQ(moveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(moveTowards(4.0f, 4.0f, 0.0f), 4.0f);
}

TEST(ScalarMath, ApproximatelyToleratesRoundingOnly) {
    EXPECT_TRUE(approximately(0.1f + 0.2f, 0.3f));
    // The tolerance grows with the values: 0.5 is fine at a million, while 0.001 is too much at 1.
    // Near zero a small fixed tolerance takes over, between 1e-7 and 1e-5.
    EXPECT_TRUE(approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(approximately(0.0f, 1e-7f));
    EXPECT_FALSE(approximately(1.0f, 1.001f));
    EXPECT_FALSE(approximately(0.0f, 1e-5f));
}

TEST(ScalarMath, DegreeHelpersGoTheShortWayRound) {
    struct Case {
        float current, target, delta;
    };
    // From 350 to 10 the plain difference is -340, and adding a full turn gives 20. Exactly half a
    // turn comes out as +180.
    const Case cases[] = {
        {10.0f, 30.0f, 20.0f},   {350.0f, 10.0f, 20.0f},  {10.0f, 350.0f, -20.0f},
        {0.0f, 180.0f, 180.0f},  {0.0f, 540.0f, 180.0f},  {-720.0f, 45.0f, 45.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
        EXPECT_FLOAT_EQ(deltaAngle(c.current, c.target), c.delta);
    }
    // The result is not wrapped: 350 + 20 * 0.5 stays 360. When moveTowardsAngle arrives, it
    // returns the target as given, 10 and not 370.
    EXPECT_FLOAT_EQ(lerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(moveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_FLOAT_EQ(moveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);

    EXPECT_EQ(wrapDegrees(-8.0f), 352.0f);
    EXPECT_EQ(wrapDegrees(720.0f), 0.0f);
    // In float, 360 - 1e-6 rounds to 360 itself, so adding a turn is not enough to stay below the
    // upper bound.
    EXPECT_LT(wrapDegrees(-1e-6f), 360.0f);
}

}  // namespace
}  // namespace engine
