/*
 * Checks the dust counter, which moves its shown number by one each frame and reports when the
 * text and the frame width need writing. The walk helper repeats advance as a frame loop would,
 * carrying the shown and last written values between calls and tallying the writes.
 */
#include "home/dust_counter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace tw {
namespace {

TEST(DustCounter, DigitsAndFrameWidths) {
    struct Case {
        std::int32_t value;
        int digits;
        float width;
    };
    // The width stays 160 up to two digits and grows by 10 for each further one, so five digits
    // give 190. A -1 counts as one digit.
    for (const Case& c : {Case{-1, 1, 160}, Case{0, 1, 160}, Case{9, 1, 160}, Case{10, 2, 160}, Case{99, 2, 160},
                          Case{100, 3, 170}, Case{9999, 4, 180}, Case{99999, 5, 190}}) {
        EXPECT_EQ(DustCounter::digitCount(c.value), c.digits) << c.value;
        EXPECT_EQ(DustCounter::frameWidth(c.value), c.width) << c.value;
    }
}

// Walks from `from` to `to` the way the hub does once a frame, counting what it writes.
struct Walk {
    int frames = 0;
    int texts = 0;
    int resizes = 0;
    std::int32_t lastText = -1;
    float lastWidth = 0.0f;
};

Walk walk(std::int32_t from, std::int32_t to, int frames) {
    std::int32_t shown = from;
    std::int32_t last = from;  // entering: the start-up has written it already
    Walk w;
    for (int f = 0; f < frames; ++f) {
        const std::int32_t before = shown;
        // Updates shown and last in place, so both must outlive the loop pass.
        const DustCounter::Frame frame = DustCounter::advance(shown, last, to);
        EXPECT_LE(std::abs(shown - before), 1);
        EXPECT_TRUE(before <= to ? shown <= to : shown >= to) << "past the target at frame " << f;
        if (frame.writeText) {
            ++w.texts;
            // A frame writes the number it started with and then moves on, so the number reached
            // is written one frame later.
            EXPECT_EQ(frame.text, before);
            w.lastText = frame.text;
        }
        if (frame.resizeFrames) {
            ++w.resizes;
            w.lastWidth = frame.frameWidth;
        }
        if (before != to) ++w.frames;
    }
    return w;
}

TEST(DustCounter, WalksOneUnitAFrameBothWaysWritingOnlyChanges) {
    // Writing 250 takes one frame more than the 250 steps; 300 frames leave room for that and for
    // idle frames that must write nothing.
    const Walk up = walk(0, 250, 300);
    EXPECT_EQ(up.frames, 250);
    EXPECT_EQ(up.texts, 250);  // 1 .. 250; 0 was written on entering
    EXPECT_EQ(up.lastText, 250);
    EXPECT_EQ(up.resizes, 2);  // at 10 (still 160 wide) and at 100
    EXPECT_EQ(up.lastWidth, 170.0f);

    const Walk down = walk(120, 95, 100);
    EXPECT_EQ(down.frames, 25);
    EXPECT_EQ(down.texts, 25);
    EXPECT_EQ(down.lastText, 95);
    // The one resize comes at 99, where three digits become two.
    EXPECT_EQ(down.resizes, 1);
    EXPECT_EQ(down.lastWidth, 160.0f);

    const Walk still = walk(42, 42, 10);
    EXPECT_EQ(still.texts, 0);
    EXPECT_EQ(still.resizes, 0);
}

TEST(DustCounter, FirstFrameWritesTheStartingValueWithItsWidth) {
    std::int32_t shown = 1234;
    // Nothing is left to walk, but last differs from shown, so the text is still written; the
    // digits go from 1 to 4, so the width is too.
    std::int32_t last = -1;
    const DustCounter::Frame frame = DustCounter::advance(shown, last, 1234);
    EXPECT_TRUE(frame.writeText);
    EXPECT_EQ(frame.text, 1234);
    EXPECT_TRUE(frame.resizeFrames);
    EXPECT_EQ(frame.frameWidth, 180.0f);
    EXPECT_EQ(shown, 1234);
    EXPECT_EQ(last, 1234);
}

}  // namespace
}  // namespace tw
