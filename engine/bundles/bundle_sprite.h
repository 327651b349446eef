#pragma once

#include "engine/base/color.h"

#include <string>

namespace engine {

// A picture carried by a bundle: its size in pixels and the colour it is
// drawn with headless. Authored as {"width": W, "height": H, "color": "#RRGGBB"}.
struct BundleSprite {
    std::string name;
    int width = 0;
    int height = 0;
    Color color = Color::white();
};

}  // namespace engine
