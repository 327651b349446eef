/*
 * Checks the easing functions that blend a start and an end value, in their float and vector
 * forms, without an engine or a scene. A table covers the shaped types at quarter steps, and the
 * other tests take the special cases: exact ends, a caller's own curve, random draws, noise and
 * unknown types. Random draws come from one shared generator, so the test that uses it resets it
 * before and after.
 */
#include "engine/base/random.h"
#include "ui/tween_ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tw {
namespace {

using engine::KeyedCurve;
using engine::Vector3;

TEST(TweenEase, EveryCurveShapedTypeAtQuarterSteps) {
    struct Row {
        EaseType type;
        float values[5];  // from 0 to 1 at t = 0, 0.25, 0.5, 0.75, 1
    };
    // Curve is 3t^2 - 2t^3, so 0.1875 - 0.03125 = 0.15625 at a quarter. InExpo is 2^(10(t - 1)),
    // so 2^-5 = 0.03125 at a half, and OutExpo mirrors it as 1 - 2^(-10t). SinCurve runs a full
    // sin(2 pi t) and so ends at 0, not 1.
    const Row rows[] = {
        {EaseType::Linear, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {EaseType::Curve, {0.0f, 0.15625f, 0.5f, 0.84375f, 1.0f}},
        {EaseType::InExpo, {0.0f, 0.0055242717f, 0.03125f, 0.17677670f, 1.0f}},
        {EaseType::OutExpo, {0.0f, 0.82322330f, 0.96875f, 0.99447573f, 1.0f}},
        {EaseType::InOutExpo, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
        {EaseType::SinCurve, {0.0f, 1.0f, 0.0f, -1.0f, 0.0f}},
    };
    const KeyedCurve curve = KeyedCurve::easeInOut();
    for (const Row& row : rows) {
        for (int i = 0; i < 5; ++i) {
            const float t = 0.25f * float(i);
            EXPECT_NEAR(tweenFloat(row.type, 0.0f, 1.0f, t, curve), row.values[i], 1e-6f)
                << enumName(row.type) << " at " << t;
            // y ends at 2, so it must be twice the float result; z has equal ends and must stay
            // exactly 0.
            const Vector3 v = tweenVector3(row.type, Vector3(0.0f), Vector3(1.0f, 2.0f, 0.0f), t, curve);
            EXPECT_NEAR(v.x, row.values[i], 1e-6f) << enumName(row.type) << " at " << t;
            EXPECT_NEAR(v.y, 2.0f * row.values[i], 2e-6f) << enumName(row.type) << " at " << t;
            EXPECT_EQ(v.z, 0.0f);
        }
    }
}

// Exact comparison matters here: the bare InExpo formula at t = 0 gives 2^-10, so 0.1 + 0.6 /
// 1024, about 0.1006, instead of 0.1.
TEST(TweenEase, EndGuardsGiveTheEndValuesExactly) {
    const KeyedCurve curve = KeyedCurve::easeInOut();
    // 0.1 + (0.7 - 0.1) x 1 is not 0.7 in float32; the guards return the ends themselves.
    EXPECT_EQ(tweenFloat(EaseType::InExpo, 0.1f, 0.7f, 0.0f, curve), 0.1f);
    EXPECT_EQ(tweenFloat(EaseType::OutExpo, 0.1f, 0.7f, 1.0f, curve), 0.7f);
    EXPECT_EQ(tweenFloat(EaseType::InOutExpo, 0.1f, 0.7f, 1.5f, curve), 0.7f);
    EXPECT_EQ(tweenFloat(EaseType::InOutExpo, 0.1f, 0.7f, -1.0f, curve), 0.1f);
    EXPECT_EQ(tweenVector3(EaseType::OutExpo, Vector3(0.1f), Vector3(0.7f), 2.0f, curve), Vector3(0.7f));
    // Only Linear clamps.
    EXPECT_EQ(tweenFloat(EaseType::Linear, 0.0f, 1.0f, 2.0f, curve), 1.0f);
    EXPECT_EQ(tweenFloat(EaseType::Linear, 0.0f, 1.0f, -1.0f, curve), 0.0f);
}

TEST(TweenEase, CurveTypeReadsTheGivenCurve) {
    const KeyedCurve ramp = KeyedCurve::linear(0.0f, 0.0f, 1.0f, 2.0f);
    // The ramp is at 1 when t = 0.5, so the result is 1 + (3 - 1) x 1 = 3.
    EXPECT_FLOAT_EQ(tweenFloat(EaseType::Curve, 1.0f, 3.0f, 0.5f, ramp), 3.0f);
}

TEST(TweenEase, RandomDrawsBetweenTheEndsInEitherOrder) {
    engine::Random::reset();
    const KeyedCurve curve;
    for (int i = 0; i < 50; ++i) {
        const float a = tweenFloat(EaseType::Random, 2.0f, -3.0f, 0.0f, curve);
        EXPECT_GE(a, -3.0f);
        EXPECT_LE(a, 2.0f);
        const Vector3 v = tweenVector3(EaseType::Random, Vector3(0.0f, 5.0f, 1.0f), Vector3(1.0f, 5.0f, 0.0f), 0.0f,
                                       curve);
        EXPECT_TRUE(v.x >= 0.0f && v.x <= 1.0f && v.y == 5.0f && v.z >= 0.0f && v.z <= 1.0f);
    }
    // x, then y, then z, from one seeded generator.
    engine::Random::seed(7);
    const Vector3 drawn = tweenVector3(EaseType::Random, Vector3(0.0f), Vector3(1.0f), 0.0f, curve);
    // The same seed replays the same sequence, so three single draws must match the vector's axes
    // in order.
    engine::Random::seed(7);
    const float x = engine::Random::range(0.0f, 1.0f);
    const float y = engine::Random::range(0.0f, 1.0f);
    const float z = engine::Random::range(0.0f, 1.0f);
    EXPECT_EQ(drawn, Vector3(x, y, z));
    // Keeps the seed of 7 from reaching whatever test draws next.
    engine::Random::reset();
}

TEST(TweenEase, NoiseScalesByTheEndValueAndHasNoVectorForm) {
    const KeyedCurve curve;
    for (float t : {0.0f, 0.5f, 1.0f}) {
        EXPECT_FLOAT_EQ(tweenFloat(EaseType::Noise1F, 0.3f, 2.0f, t, curve), 0.96f);  // 2 x (0.18 + 0.3)
    }
    EXPECT_EQ(tweenVector3(EaseType::Noise1F, Vector3(0.3f), Vector3(2.0f), 0.5f, curve), Vector3(0.3f));
}

TEST(TweenEase, OutOfRangeTypeGivesTheStartValue) {
    const KeyedCurve curve;
    for (int raw : {-1, 8, 1000}) {
        const auto type = static_cast<EaseType>(raw);
        // Linear would give 6.5 at t = 0.5, so 4 shows that no blend took place.
        EXPECT_EQ(tweenFloat(type, 4.0f, 9.0f, 0.5f, curve), 4.0f) << raw;
        EXPECT_EQ(tweenVector3(type, Vector3(4.0f), Vector3(9.0f), 0.5f, curve), Vector3(4.0f)) << raw;
    }
}

}  // namespace
}  // namespace tw
