#pragma once

#include "engine/base/color.h"
#include "engine/storage/result.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {

// A named picture, packaged (assets/sprites.json) or carried by a bundle:
// its pixel size, and the flat colour a headless drawing uses for it. An
// empty name is no sprite.
struct Sprite {
    static constexpr int cMaxPixels = 8192;  // per side

    std::string name;
    int width = 0;  // pixels
    int height = 0;
    Color color = Color::white();

    bool empty() const { return name.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;

    // One authored entry, {"width": W, "height": H, "color": "#RRGGBB"}:
    // whole pixels 1..cMaxPixels a side, the colour optional (white).
    static Result<Sprite> parse(std::string name, const nlohmann::json& entry);
};

}  // namespace engine
