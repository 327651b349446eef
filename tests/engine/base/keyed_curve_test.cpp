/*
 * Evaluates curves made of keys joined by cubic Hermite segments and compares them with values
 * worked out by hand. A key is written as time, value, incoming slope and outgoing slope. The
 * tests cover the shape between keys, the constant value outside them, the two ready-made curves
 * and the clean-up of keys at construction.
 */
#include "engine/base/keyed_curve.h"

#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(KeyedCurve, EaseInOutIsSmoothstep) {
    KeyedCurve curve = KeyedCurve::easeInOut();
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.6f, 0.75f, 0.9f, 1.0f}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(curve.evaluate(t), 3.0f * t * t - 2.0f * t * t * t, 1e-6f);
    }
    EXPECT_EQ(curve.evaluate(0.5f), 0.5f);
}

TEST(KeyedCurve, HeldAtTheEndKeysOutsideThem) {
    // The steep slopes of 5 at both ends would show up if the curve were extended beyond its keys.
    KeyedCurve curve({{1.0f, 2.0f, 5.0f, 5.0f}, {3.0f, -1.0f, 5.0f, 5.0f}});
    struct Case {
        float t, expected;
    };
    const Case cases[] = {
        {-100.0f, 2.0f}, {0.999f, 2.0f}, {1.0f, 2.0f}, {3.0f, -1.0f}, {3.001f, -1.0f}, {1e9f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(curve.evaluate(c.t), c.expected);
    }
}

// Without a second key there is no segment, so the slopes of 3 and -3 have no effect.
TEST(KeyedCurve, EmptyAndSingleKeyCurvesAreConstant) {
    EXPECT_EQ(KeyedCurve().evaluate(0.3f), 0.0f);
    KeyedCurve one({{2.0f, 7.5f, 3.0f, -3.0f}});
    for (float t : {-1.0f, 2.0f, 5.0f}) EXPECT_EQ(one.evaluate(t), 7.5f);
}

TEST(KeyedCurve, TangentsAreSlopesScaledByTheInterval) {
    // Over [0, 2] a matching slope of 1 at both ends is the straight line.
    KeyedCurve straight({{0.0f, 0.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 1.0f, 1.0f}});
    // At t = 0.5, s is 0.25 and the terms are 0.3125 from the end value, 0.28125 from the first
    // slope and -0.09375 from the second, which sum to 0.5. Without the factor 2 on the slopes the
    // line would bend.
    for (float t : {0.25f, 0.5f, 1.0f, 1.7f}) EXPECT_NEAR(straight.evaluate(t), t, 1e-6f);

    // Slope 1 out of the first key on an otherwise flat curve over [0, 2]:
    // h10(s) * 1 * 2 with s = t / 2.
    KeyedCurve bump({{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 0.0f, 0.0f, 0.0f}});
    EXPECT_NEAR(bump.evaluate(1.0f), 0.25f, 1e-6f);  // h10(0.5) = 0.125
    EXPECT_NEAR(bump.evaluate(0.5f), 0.28125f, 1e-6f);  // h10(0.25) = 0.140625
}

TEST(KeyedCurve, UsesTheSegmentAroundT) {
    KeyedCurve curve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f, 0.0f}});
    EXPECT_EQ(curve.evaluate(1.0f), 1.0f);
    EXPECT_NEAR(curve.evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(curve.evaluate(2.0f), 0.5f, 1e-6f);
    // The second segment is 2 long, so t = 1.5 is s = 0.25 and the fall from 1 is the smoothstep
    // of 0.25, giving 0.84375.
    EXPECT_NEAR(curve.evaluate(1.5f), 1.0f - (3.0f * 0.0625f - 2.0f * 0.015625f), 1e-6f);
}

TEST(KeyedCurve, LinearFollowsTheLineAndSurvivesASharedTime) {
    KeyedCurve line = KeyedCurve::linear(1.0f, 10.0f, 3.0f, 0.0f);
    EXPECT_NEAR(line.evaluate(1.5f), 7.5f, 1e-5f);
    EXPECT_NEAR(line.evaluate(2.0f), 5.0f, 1e-5f);
    EXPECT_EQ(line.evaluate(4.0f), 0.0f);

    // Both keys share time 1, so a slope computed as rise over run would divide by zero; the
    // tangent must be 0 instead. Before that time the first value holds, and from it on the
    // second.
    KeyedCurve step = KeyedCurve::linear(1.0f, 10.0f, 1.0f, 0.0f);
    EXPECT_EQ(step.evaluate(0.5f), 10.0f);
    EXPECT_EQ(step.evaluate(1.0f), 0.0f);
    EXPECT_EQ(step.keys()[0].outTangent, 0.0f);
}

TEST(KeyedCurve, SortsKeysAndDropsNonFiniteOnesWithAWarning) {
    constexpr float cNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float cInf = std::numeric_limits<float>::infinity();
    LogCapture capture;
    // One key has a NaN time, which can't be ordered by sorting, and another an infinite slope.
    // The two left over come out of order and, once sorted, equal the ease curve.
    KeyedCurve curve({{1.0f, 1.0f, 0.0f, 0.0f}, {cNaN, 5.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f},
                      {0.5f, 2.0f, cInf, 0.0f}});
    ASSERT_EQ(curve.keys().size(), 2u);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.keys()[1].time, 1.0f);
    EXPECT_EQ(curve, KeyedCurve::easeInOut());
    // Both dropped keys share a single warning that carries the count.
    EXPECT_EQ(capture.count(LogLevel::Warning), 1);
    EXPECT_TRUE(capture.contains("[KeyedCurve] dropped 2 key(s)"));

    LogCapture none;
    KeyedCurve::easeInOut();
    EXPECT_TRUE(none.entries().empty());
}

}  // namespace
}  // namespace engine
