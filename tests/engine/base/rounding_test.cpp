/*
 * Tables of exact inputs and results for rounding floats and for turning floats and doubles into
 * int32. The conversions differ in what they do with a value that does not fit: some clamp to the
 * nearest limit, while wrappingToInt keeps the low 32 bits. NaN becomes 0 in each of the integer
 * conversions.
 */
#include "engine/base/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr std::int32_t cMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t cMax = std::numeric_limits<std::int32_t>::max();
constexpr float cNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float cInf = std::numeric_limits<float>::infinity();

TEST(Rounding, HalvesGoToEvenOrAwayFromZero) {
    struct Case {
        float value;
        float halfEven;
        float halfAway;
    };
    // Ties tell the two modes apart: 2.5 goes to 2 or 3, while 3.5 goes to 4 in both. 2.4999998
    // and 2.5000002 are the floats next to a tie and must not count as one. From 2^23 upwards a
    // float has no fraction left, so 16777216 comes back unchanged.
    const Case cases[] = {
        {2.5f, 2.0f, 3.0f},       {3.5f, 4.0f, 4.0f},     {-2.5f, -2.0f, -3.0f},     {-3.5f, -4.0f, -4.0f},
        {0.5f, 0.0f, 1.0f},       {1.5f, 2.0f, 2.0f},     {2.4999998f, 2.0f, 2.0f}, {2.5000002f, 3.0f, 3.0f},
        {-1.2f, -1.0f, -1.0f},    {7.0f, 7.0f, 7.0f},     {8388607.5f, 8388608.0f, 8388608.0f},
        {16777216.0f, 16777216.0f, 16777216.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roundHalfEven(c.value), c.halfEven) << c.value;
        EXPECT_EQ(roundHalfAwayFromZero(c.value), c.halfAway) << c.value;
    }
    // Equality treats -0.0 and 0.0 as the same, so the kept sign needs its own check.
    EXPECT_TRUE(std::signbit(roundHalfEven(-0.5f)));
    EXPECT_TRUE(std::isnan(roundHalfEven(cNaN)));
    EXPECT_EQ(roundHalfEven(-cInf), -cInf);
}

TEST(Rounding, ToIntConversionsNeverLeaveTheInt32Range) {
    struct Case {
        float value;
        std::int32_t halfEven;
        std::int32_t truncated;
    };
    // A plain cast of an out-of-range float is undefined in C++, so these limits have to be
    // handled first. 2147483520 is the largest float below 2^31 and must still convert exactly.
    const Case cases[] = {
        {2.5f, 2, 2},        {3.7f, 4, 3},          {-3.7f, -4, -3},       {-0.9f, -1, 0},
        {3e9f, cMax, cMax},  {-3e9f, cMin, cMin},   {cInf, cMax, cMax},    {-cInf, cMin, cMin},
        {cNaN, 0, 0},        {2147483520.0f, 2147483520, 2147483520},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roundHalfEvenToInt(c.value), c.halfEven) << c.value;
        EXPECT_EQ(truncateToInt(c.value), c.truncated) << c.value;
    }
}

TEST(Rounding, SaturatingToIntClampsAndTruncates) {
    const std::pair<double, std::int32_t> cases[] = {
        {2147483647.9, cMax}, {2147483648.0, cMax}, {-2147483648.9, cMin}, {-2147483649.0, cMin},
        {1e300, cMax},        {-1e300, cMin},       {-7.9, -7},            {std::nan(""), 0},
    };
    for (auto [value, expected] : cases) EXPECT_EQ(saturatingToInt(value), expected) << value;
}

TEST(Rounding, WrappingToIntTakesTheLow32BitsOfTheWholeValue) {
    // The fraction is dropped before wrapping: 4294967297.5 becomes 4294967297, and less 2^32 that
    // is 1. 3000000000 lies above the int32 maximum and wraps to 3000000000 - 4294967296 =
    // -1294967296.
    const std::pair<double, std::int32_t> cases[] = {
        {2147483648.0, cMin},
        {4294967296.0, 0},
        {4294967297.5, 1},
        {-1.5, -1},
        {-4294967297.0, -1},
        {3000000000.0, -1294967296},
        {9007199254740993.0, 0},  // 2^53 + 1 is not a double; it reads 2^53
        {1e19, -1981284352},      // beyond int64: 10^19 mod 2^32, as a signed int
        {0x1p84, 0},
        {std::numeric_limits<double>::infinity(), 0},
        {std::nan(""), 0},
    };
    for (auto [value, expected] : cases) EXPECT_EQ(wrappingToInt(value), expected) << value;

    // Inside int64 it is exactly the cast through int64.
    for (double value : {123456789012.0, -98765432109.0, 9.2e18, -9.2e18}) {
        // The samples stay below 2^63, about 9.223e18, because the cast to int64 used for
        // comparison is itself undefined beyond it.
        EXPECT_EQ(wrappingToInt(value), static_cast<std::int32_t>(static_cast<std::int64_t>(value))) << value;
    }
}

TEST(Rounding, FloatCeilingOfAProductComputedStepByStep) {
    // Each step rounds to float32; in exact arithmetic the product is 26775.
    const float base = 15000.0f;
    // This step rounds to exactly 25500. 1.05f is slightly less than 1.05, so the next product
    // falls just under 26775: ceil gives the whole value back, truncation loses one.
    const float withBonus = base * 1.7f;
    const float total = withBonus * 1.05f;
    EXPECT_EQ(total, 26774.998f);
    EXPECT_EQ(std::ceil(total), 26775.0f);
    EXPECT_EQ(truncateToInt(total), 26774);
}

}  // namespace
}  // namespace engine
