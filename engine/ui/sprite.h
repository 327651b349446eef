#pragma once

#include "engine/base/color.h"

#include <string>

namespace engine {

// A named picture: its pixel size, the picture in assets/images/ a capture
// draws, and the flat colour drawn without one. An empty name is no sprite.
struct Sprite {
    std::string name;
    int width = 0;  // pixels
    int height = 0;
    Color color = Color::white();
    std::string image{};  // file name; empty for none

    bool empty() const { return name.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace engine
