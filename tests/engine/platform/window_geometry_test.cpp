/*
 * Checks the arithmetic that links a display, a window on it and the screen shown inside that
 * window. A default screen is picked for a display, the opening window is shrunk to fit, the
 * picture is centred in whatever shape the window has, and a window pixel is turned back into a
 * screen point. The tests share no state.
 */
#include "engine/platform/window_geometry.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowGeometryTest, DefaultScreenKeepsTheDesignAspectWithinTheDisplay) {
    struct Case {
        int displayWidth, displayHeight;
        ScreenSize expected;
    };
    // Nine tenths of the height, width at 640:1136 rounded down; never above 640x1136.
    for (const Case& c : {Case{1280, 1024, {518, 921}}, Case{1920, 1080, {547, 972}}, Case{2560, 1600, {640, 1136}},
                          Case{400, 1600, {400, 710}}}) {
        // For 1280x1024, 1024 * 0.9 gives 921 and 921 * 640 / 1136 gives 518. The 400 wide display
        // is bound by its width instead: all 400 pixels are used and the height follows as 400 *
        // 1136 / 640 = 710.
        EXPECT_EQ(defaultWindowScreen(c.displayWidth, c.displayHeight), c.expected)
            << c.displayWidth << "x" << c.displayHeight;
    }
}

TEST(WindowGeometryTest, WindowOpensAtTheScreenSizeOnlyWhenItFits) {
    EXPECT_EQ(openingWindowSize({540, 960}, 1280, 1024), (ScreenSize{540, 960}));
    // Too tall, so both sides shrink by 1024 / 1920 and 1080 becomes 576. The next case is bound
    // by its width: 1080 * 1280 / 1920 = 720.
    EXPECT_EQ(openingWindowSize({1080, 1920}, 1280, 1024), (ScreenSize{576, 1024}));
    EXPECT_EQ(openingWindowSize({1920, 1080}, 1280, 1024), (ScreenSize{1280, 720}));
}

TEST(WindowGeometryTest, LetterboxCentresTheLargestPictureOfTheScreensAspect) {
    struct Case {
        int windowWidth, windowHeight;
        WindowRect expected;
    };
    for (const Case& c : {Case{540, 960, {0, 0, 540, 960}}, Case{1000, 960, {230, 0, 540, 960}},
                          Case{540, 480, {135, 0, 270, 480}}, Case{1080, 3000, {0, 540, 1080, 1920}}}) {
        // Spare space is split evenly between two bars: (1000 - 540) / 2 = 230 at the sides, (3000
        // - 1920) / 2 = 540 above and below.
        EXPECT_EQ(letterbox(c.windowWidth, c.windowHeight, {540, 960}), c.expected)
            << c.windowWidth << "x" << c.windowHeight;
    }
}

TEST(WindowGeometryTest, WindowPixelsMapToScreenPointsFromTheLowerLeft) {
    const ScreenSize screen{540, 960};
    struct Case {
        WindowRect picture;
        float x, y;
        Vector2 expected;
    };
    for (const Case& c : {
             Case{{0, 0, 540, 960}, 0.0f, 0.0f, {0.0f, 959.0f}},        // top-left pixel
             Case{{0, 0, 540, 960}, 539.0f, 959.0f, {539.0f, 0.0f}},    // bottom-right pixel
             Case{{135, 0, 270, 480}, 270.0f, 240.0f, {270.0f, 479.0f}},  // half size, centred
             Case{{135, 0, 270, 480}, 10.0f, 240.0f, {0.0f, 479.0f}},   // in the left bar
             Case{{135, 0, 270, 480}, 500.0f, 600.0f, {539.0f, 0.0f}},  // beyond the picture
         }) {
        // Window y runs down and screen y runs up, so the half-size case gives 959 - 240 * 2 =
        // 479. Points outside the picture clamp to the nearest edge pixel, at most 539 and 959.
        EXPECT_EQ(windowToScreen(c.picture, screen, c.x, c.y), c.expected) << c.x << "," << c.y;
    }
}

}  // namespace
}  // namespace engine
