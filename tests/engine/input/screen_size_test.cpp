/*
 * Covers parsing of "WIDTHxHEIGHT": the whole text must match, with nothing before, between or
 * after the two numbers.
 */
#include "engine/input/screen_size.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ScreenSize, ParsesWidthByHeight) {
    EXPECT_EQ(parseScreenSize("1080x1920"), (ScreenSize{1080, 1920}));
    EXPECT_EQ(parseScreenSize("640x1136"), (ScreenSize{640, 1136}));
    // Both ends of the accepted range, 1 and 16384; below, 0 and 16385 are refused.
    EXPECT_EQ(parseScreenSize("1x16384"), (ScreenSize{1, 16384}));
}

TEST(ScreenSize, RejectsBadText) {
    for (std::string_view text : {"", "x", "1080", "1080x", "x1920", "1080X1920", "1080 x 1920", " 1080x1920",
                                  "1080x1920 ", "-1080x1920", "+1080x1920", "0x1920", "1080x0", "16385x100",
                                  "1080x1920x3", "1080,1920", "10.5x20", "99999999999x1"}) {
        // The text is quoted in the message so that stray spaces and the empty case show up.
        EXPECT_EQ(parseScreenSize(text), std::nullopt) << "'" << text << "'";
    }
}

}  // namespace
}  // namespace engine
