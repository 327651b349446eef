/*
 * Checks the easing curves as pure functions of start, end and progress: first the two ends, then
 * worked values inside and outside 0 to 1, then the vector forms.
 */
#include "ui/easing_functions.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using engine::Vector3;

TEST(EasingFunctions, EveryCurveRunsFromStartToEnd) {
    using Curve = float (*)(float, float, float);
    // outQuad has a float and a vector form, so the cast is needed to pick one.
    const std::pair<const char*, Curve> curves[] = {
        {"linear", &EasingFunctions::linear},
        {"inQuad", &EasingFunctions::inQuad},
        {"outQuad", static_cast<Curve>(&EasingFunctions::outQuad)},
        {"inOutQuad", &EasingFunctions::inOutQuad},
        {"outCubic", &EasingFunctions::outCubic},
    };
    for (const auto& [name, curve] : curves) {
        EXPECT_FLOAT_EQ(curve(2.0f, 6.0f, 0.0f), 2.0f) << name;
        EXPECT_FLOAT_EQ(curve(2.0f, 6.0f, 1.0f), 6.0f) << name;
    }
    const Vector3 a(1.0f, 2.0f, 3.0f), b(5.0f, 2.0f, -1.0f);
    for (auto curve : {static_cast<Vector3 (*)(const Vector3&, const Vector3&, float)>(&EasingFunctions::outQuad),
                       &EasingFunctions::inOutCubic}) {
        EXPECT_EQ(curve(a, b, 0.0f), a);
        EXPECT_EQ(curve(a, b, 1.0f), b);
    }
}

TEST(EasingFunctions, ValuesInsideAndOutsideTheRange) {
    // With half the time gone, inQuad has covered 0.5² = 0.25 of the way, outQuad 1 - 0.25 = 0.75
    // and outCubic 1 - 0.5³ = 0.875, which is 7 of 8.
    EXPECT_FLOAT_EQ(EasingFunctions::inQuad(0.0f, 4.0f, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(EasingFunctions::outQuad(0.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(EasingFunctions::outCubic(0.0f, 8.0f, 0.5f), 7.0f);
    EXPECT_FLOAT_EQ(EasingFunctions::inOutQuad(0.0f, 4.0f, 0.25f), 0.5f);
    EXPECT_FLOAT_EQ(EasingFunctions::inOutQuad(0.0f, 4.0f, 0.5f), 2.0f);
    EXPECT_FLOAT_EQ(EasingFunctions::inOutQuad(0.0f, 4.0f, 0.75f), 3.5f);
    EXPECT_EQ(EasingFunctions::inOutCubic(Vector3(0.0f), Vector3(8.0f), 0.5f), Vector3(4.0f));
    // The first half follows 4t³: 4 x 0.25³ = 0.0625, and 8 times that is 0.5.
    EXPECT_EQ(EasingFunctions::inOutCubic(Vector3(0.0f), Vector3(8.0f), 0.25f), Vector3(0.5f));
    // Not clamped: they extrapolate.
    EXPECT_FLOAT_EQ(EasingFunctions::outQuad(2.0f, 6.0f, 2.0f), 2.0f);
    // Squaring drops the sign: 2 + 4 x (-1)² = 6, the end value, for a time before the start.
    EXPECT_FLOAT_EQ(EasingFunctions::inQuad(2.0f, 6.0f, -1.0f), 6.0f);
    EXPECT_FLOAT_EQ(EasingFunctions::linear(2.0f, 6.0f, 1.5f), 8.0f);
}

TEST(EasingFunctions, VectorFormTreatsComponentsAlike) {
    const Vector3 start(1.0f, 7.0f, 0.0f), end(3.0f, 7.0f, -4.0f);
    for (float t : {0.1f, 0.4f, 0.5f, 0.9f}) {
        const Vector3 v = EasingFunctions::inOutCubic(start, end, t);
        EXPECT_EQ(v.y, 7.0f);
        // Both sides are the share of the way covered, x over its range of 2 and z over -4, so a
        // falling component has to keep pace with a rising one.
        EXPECT_NEAR((v.x - 1.0f) / 2.0f, v.z / -4.0f, 1e-6f);
    }
}

}  // namespace
}  // namespace tw
