/*
 * Checks how a Color is made from bytes or hex text, and how colours blend and compare. Equality
 * has no tolerance, so expected values must come out as the very same floats.
 */
#include "engine/base/color.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Color, FromBytesDividesBy255InFloat32) {
    Color c = Color::fromBytes(255, 0, 51, 128);
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_EQ(c.g, 0.0f);
    // An exact comparison works because the expected value is the same float division.
    EXPECT_EQ(c.b, 51.0f / 255.0f);
    EXPECT_EQ(c.a, 128.0f / 255.0f);
    EXPECT_EQ(Color::fromBytes(1, 2, 3).a, 1.0f);
}

TEST(Color, ParsesSixAndEightDigitHex) {
    struct Case {
        std::string text;
        Color expected;
    };
    const Case cases[] = {
        {"#000000", Color::black()},
        {"#FFFFFF", Color::white()},
        {"#ff8000", Color::fromBytes(255, 128, 0)},
        {"#Ff8000", Color::fromBytes(255, 128, 0)},
        {"#12345678", Color::fromBytes(0x12, 0x34, 0x56, 0x78)},
        {"#abcdef00", Color::fromBytes(0xab, 0xcd, 0xef, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<Color> parsed = Color::parse(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, c.expected);
    }
}

TEST(Color, RejectsMalformedText) {
    // The last entry passes its length because a plain C string would end at the NUL. With it the
    // text has seven characters, the length of a valid #RRGGBB, so the NUL itself must be refused.
    const std::string bad[] = {
        "", "#", "FFFFFF", "#FFF", "#FFFFF", "#FFFFFFF", "#FFFFFFFFF", "#GG0000", "#00 000",
        "#-10000", "#0x0000", " #FFFFFF", "#FFFFFF ", "red", std::string("#FF\0FFF", 7),
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Color::parse(text), std::nullopt);
    }
}

TEST(Color, LerpClampsAndEqualityIsExact) {
    Color a{0.0f, 0.2f, 1.0f, 1.0f};
    Color b{1.0f, 0.4f, 0.0f, 0.0f};
    EXPECT_EQ(lerp(a, b, 0.5f), (Color{0.5f, 0.3f, 0.5f, 0.5f}));
    // The factor is clamped to the range 0 to 1, so -2 gives exactly a and 7 exactly b.
    EXPECT_EQ(lerp(a, b, -2.0f), a);
    EXPECT_EQ(lerp(a, b, 7.0f), b);
    EXPECT_NE(a, (Color{0.0f, 0.2f, 1.0f, 0.999f}));
    EXPECT_EQ(Color{}, Color::black());
}

}  // namespace
}  // namespace engine
