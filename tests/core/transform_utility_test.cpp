/*
 * Checks the small vector helpers of TransformUtility with exact comparisons on values that floats
 * represent exactly.
 */
#include "core/transform_utility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tw {
namespace {

using engine::Vector3;
using namespace TransformUtility;

TEST(TransformUtility, OffsetsReplacementsAndProducts) {
    const Vector3 v{1.0f, -2.0f, 3.5f};
    EXPECT_EQ(addOffset(v, 0.0f, 0.0f, 0.0f), v);
    EXPECT_EQ(addOffset(v, 0.0f, -25.0f, 1.0f), Vector3(1.0f, -27.0f, 4.5f));
    EXPECT_EQ(multiplyEach(v, {1.0f, 1.0f, 1.0f}), v);
    EXPECT_EQ(multiplyEach(v, {0.0f, 0.0f, 0.0f}), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(multiplyEach(v, {2.0f, 0.5f, -1.0f}), Vector3(2.0f, -1.0f, -3.5f));
}

TEST(TransformUtility, ReplacedComponentIsIgnoredEvenWhenNotFinite) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The old component must not enter the arithmetic: adding the difference to infinity would
    // give NaN, and NaN never compares equal.
    EXPECT_EQ(replaceY({1.0f, nan, 3.0f}, 1.0f), Vector3(1.0f, 1.0f, 3.0f));
    EXPECT_EQ(replaceZ({1.0f, 2.0f, inf}, -15.0f), Vector3(1.0f, 2.0f, -15.0f));
}

}  // namespace
}  // namespace tw
