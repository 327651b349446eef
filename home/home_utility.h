#pragma once

#include "engine/base/color.h"

namespace tw {

// Colour helpers of the home hub's screens.
class HomeUtility {
public:
    static engine::Color withAlpha(engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }
};

}  // namespace tw
