#pragma once

#include "engine/base/math_types.h"
#include "engine/input/screen_size.h"

namespace engine {

// A rectangle of window pixels, top-left origin as the window system counts.
struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// The design aspect of the game's screen, portrait.
inline constexpr ScreenSize cDesignScreen{640, 1136};

// The screen a window play gives the game when none is asked for: the design
// aspect, at most the design size, tall enough to fill nine tenths of the
// display's usable height.
ScreenSize defaultWindowScreen(int displayWidth, int displayHeight);

// The window's opening size: the screen itself when it fits the display,
// else the screen scaled down, keeping its aspect, until it does.
ScreenSize openingWindowSize(ScreenSize screen, int displayWidth, int displayHeight);

// Where the picture goes in a window of that size: as large as fits,
// keeping the screen's aspect, centred, the rest left black.
WindowRect letterbox(int windowWidth, int windowHeight, ScreenSize screen);

// A window pixel as the screen point the game reads (pixels from the
// lower-left corner, whole numbers). A point in the bars clamps to the
// picture's edge, so a finger dragged out of the picture stays on it.
Vector2 windowToScreen(WindowRect picture, ScreenSize screen, float windowX, float windowY);

}  // namespace engine
