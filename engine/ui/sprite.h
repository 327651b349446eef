#pragma once

#include "engine/base/color.h"
#include "engine/storage/result.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>

namespace engine {

// A named picture, packaged (assets/sprites.json) or carried by a bundle:
// its pixel size, the picture (in the pictures folder) a capture draws, and the
// flat colour drawn without one. An empty name is no sprite.
struct Sprite {
    static constexpr int cMaxPixels = 8192;  // per side

    std::string name;
    int width = 0;  // pixels
    int height = 0;
    Color color = Color::white();
    std::string image{};  // file name; empty for none
    // Pixels at each edge kept at their own size when the picture is drawn
    // larger or smaller, so a frame's corners and rims stay as drawn:
    // left, bottom, right, top. All zero: stretched whole.
    std::array<int, 4> border{};

    bool empty() const { return name.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;

    bool sliced() const { return border != std::array<int, 4>{}; }

    // One authored entry, {"width": W, "height": H, "color": "#RRGGBB",
    // "image": "FILE.png", "border": [L, B, R, T]}:
    // whole pixels 1..cMaxPixels a side, the colour optional (white), the
    // borders whole pixels that leave the middle at least one pixel.
    static Result<Sprite> parse(std::string name, const nlohmann::json& entry);
};

}  // namespace engine
