#pragma once

#include "engine/base/color.h"
#include "engine/storage/result.h"

#include <nlohmann/json_fwd.hpp>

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

    bool empty() const { return name.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;

    // One authored entry, {"width": W, "height": H, "color": "#RRGGBB",
    // "image": "FILE.png"}:
    // whole pixels 1..cMaxPixels a side, the colour optional (white).
    static Result<Sprite> parse(std::string name, const nlohmann::json& entry);
};

}  // namespace engine
