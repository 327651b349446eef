#pragma once

#include "engine/base/color.h"

#include <string>

namespace engine {

// A named picture: its pixel size, and the flat colour a headless drawing
// uses for it. An empty name is no sprite.
struct Sprite {
    std::string name;
    int width = 0;  // pixels
    int height = 0;
    Color color = Color::white();

    bool empty() const { return name.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace engine
