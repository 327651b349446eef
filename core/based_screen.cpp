/*
 * Converts pixels to based units by shifting to the screen centre, scaling by one ratio and
 * shifting to the based centre.
 */
#include "core/based_screen.h"

#include "engine/base/format.h"
#include "engine/base/log.h"

#include <algorithm>

namespace tw {

bool BasedScreen::take(int width, int height) {
    if (width <= 0 || height <= 0) {
        if (!mRefusalLogged) {
            engine::Log::warning(engine::format("[TouchInput] screen size {0} x {1} has no area; keeping the defaults",
                                                width, height));
            mRefusalLogged = true;
        }
        return false;
    }
    mWidthHalf = width / 2;
    mHeightHalf = height / 2;
    // The larger ratio makes both sides fit. At 1080 x 2160 it is max(0.593, 0.526) = 0.593, so
    // pixel (0, 0) maps to about (0, -72), outside the virtual screen.
    mRatio = std::max(cBasedWidth / float(width), cBasedHeight / float(height));
    mKnown = true;
    return true;
}

engine::Vector2 BasedScreen::toBased(engine::Vector2 pixels) const { return centred(pixels) * mRatio + cBasedCentre; }

engine::Vector2 BasedScreen::centred(engine::Vector2 pixels) const {
    return pixels - engine::Vector2(float(mWidthHalf), float(mHeightHalf));
}

}  // namespace tw
