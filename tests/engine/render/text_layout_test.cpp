/*
 * Checks where TextLayout::place puts the characters of parsed rich text inside a rectangle, and
 * that each keeps the colour of its run. The result has one entry per visible character, in
 * reading order, and the expected positions follow from the standard metrics.
 */
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TextLayout, NineAlignmentsPlaceTheBlockInTheRect) {
    // "ab" at size 10 is 10 wide; one line is 12 tall, its baseline 9.5 below its top.
    const struct {
        TextAlignment alignment;
        // The baseline is measured up from the bottom of the 50 high rect: 50 - 9.5 = 40.5 at the
        // top, (50 + 12) / 2 - 9.5 = 21.5 in the middle and 12 - 9.5 = 2.5 at the bottom. The
        // centred x is (100 - 10) / 2 = 45.
        float x, baseline;
    } cases[] = {
        {TextAlignment::UpperLeft, 0.0f, 40.5f},   {TextAlignment::UpperCenter, 45.0f, 40.5f},
        {TextAlignment::UpperRight, 90.0f, 40.5f}, {TextAlignment::MiddleLeft, 0.0f, 21.5f},
        {TextAlignment::MiddleCenter, 45.0f, 21.5f}, {TextAlignment::MiddleRight, 90.0f, 21.5f},
        {TextAlignment::LowerLeft, 0.0f, 2.5f},    {TextAlignment::LowerCenter, 45.0f, 2.5f},
        {TextAlignment::LowerRight, 90.0f, 2.5f},
    };
    for (const auto& c : cases) {
        const auto chars = TextLayout::place(RichText::parse("ab"), Color::white(), TextMetrics::standard(),
                                             {100.0f, 50.0f, 10.0f, c.alignment});
        ASSERT_EQ(chars.size(), 2u);
        EXPECT_FLOAT_EQ(chars[0].x, c.x) << enumName(c.alignment);
        EXPECT_FLOAT_EQ(chars[0].baseline, c.baseline) << enumName(c.alignment);
        EXPECT_FLOAT_EQ(chars[1].x, c.x + 5.0f) << enumName(c.alignment);
    }
}

TEST(TextLayout, RunsKeepTheirColourAcrossLines) {
    const Color red = Color::fromBytes(255, 0, 0);
    const auto chars = TextLayout::place(RichText::parse("a<color=#FF0000>b\nc</color>dd"), Color::white(),
                                         TextMetrics::standard(), {100.0f, 50.0f, 10.0f, TextAlignment::UpperLeft});
    // Tags and the line feed give no entry of their own, which leaves a, b, c, d, d.
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_EQ(chars[0].color, Color::white());
    EXPECT_EQ(chars[1].color, red);
    EXPECT_EQ(chars[2].color, red);
    EXPECT_EQ(chars[3].color, Color::white());
    EXPECT_FLOAT_EQ(chars[2].x, 0.0f) << "LF starts a new line";
    EXPECT_FLOAT_EQ(chars[0].baseline - chars[2].baseline, 12.0f);
    EXPECT_TRUE(chars[1].lastOfLine);
    EXPECT_TRUE(chars[2].firstOfLine);
}

}  // namespace
}  // namespace engine
