/*
 * Works out window sizes that keep the screen's aspect and maps window pixels to screen points.
 * The sizing functions share one fitting routine, and the rectangle from letterbox is what
 * windowToScreen needs to undo the scaling.
 */
#include "engine/platform/window_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The largest size of the screen's aspect inside the box, at least 1x1.
ScreenSize fitInside(ScreenSize screen, int boxWidth, int boxHeight) {
    // Compared in 64 bits: sides up to cMaxScreenSide multiply past 2^31 only in pairs.
    const std::int64_t widthIfFullHeight = std::int64_t(boxHeight) * screen.width / screen.height;
    // Full height is tried first, full width only if that is too wide. A 640x1136 screen in a
    // 1280x720 box gives 720 * 640 / 1136 = 405, so 405x720.
    if (widthIfFullHeight <= boxWidth) return {std::max(1, int(widthIfFullHeight)), std::max(1, boxHeight)};
    const std::int64_t heightIfFullWidth = std::int64_t(boxWidth) * screen.height / screen.width;
    return {std::max(1, boxWidth), std::max(1, int(heightIfFullWidth))};
}

}  // namespace

ScreenSize defaultWindowScreen(int displayWidth, int displayHeight) {
    // A usable height of 1080 gives 972, and with it a screen of 547x972.
    const int height = std::min(cDesignScreen.height, displayHeight * 9 / 10);
    return fitInside(cDesignScreen, std::min(displayWidth, cDesignScreen.width), std::max(1, height));
}

ScreenSize openingWindowSize(ScreenSize screen, int displayWidth, int displayHeight) {
    if (screen.width <= displayWidth && screen.height <= displayHeight) return screen;
    return fitInside(screen, displayWidth, displayHeight);
}

WindowRect letterbox(int windowWidth, int windowHeight, ScreenSize screen) {
    // Raising the sides to 1 keeps a zero-sized window from giving an empty picture, whose sides
    // windowToScreen divides by.
    const ScreenSize size = fitInside(screen, std::max(1, windowWidth), std::max(1, windowHeight));
    return {(windowWidth - size.width) / 2, (windowHeight - size.height) / 2, size.width, size.height};
}

Vector2 windowToScreen(WindowRect picture, ScreenSize screen, float windowX, float windowY) {
    const float column = std::floor((windowX - float(picture.x)) * float(screen.width) / float(picture.width));
    const float row = std::floor((windowY - float(picture.y)) * float(screen.height) / float(picture.height));
    const float x = std::clamp(column, 0.0f, float(screen.width - 1));
    const float fromTop = std::clamp(row, 0.0f, float(screen.height - 1));
    // Rows count down from the top, screen points up from the bottom: on a height of 1136, row 0
    // becomes 1135.
    return {x, float(screen.height - 1) - fromTop};
}

}  // namespace engine
