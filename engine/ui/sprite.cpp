/*
 * Builds a Sprite from one JSON entry, checking each value before it is accepted and returning a
 * failure message at the first bad one. The required sides are read first, then a loop over the
 * keys handles the optional ones. The border check depends on that order, because it compares the
 * border with the sides already stored in the sprite.
 */
#include "engine/ui/sprite.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <utility>

namespace engine {
namespace {

// Writes out only on success. A missing key, a string or a fractional number such as 64.0 is
// refused.
bool readSide(const nlohmann::json& entry, const char* key, int& out) {
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_number_integer()) return false;
    // The value is range-checked at 64 bits before it is narrowed; 4294967297 cast straight to a
    // 32-bit int would come out as 1.
    const std::int64_t value = found->get<std::int64_t>();
    if (value < 1 || value > Sprite::cMaxPixels) return false;
    out = int(value);
    return true;
}

// Stores the sides as it goes, so a failure can leave some of them set; the caller then gives up
// the whole sprite.
bool readBorder(const nlohmann::json& value, Sprite& sprite) {
    if (!value.is_array() || value.size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        if (!value[i].is_number_integer()) return false;
        const std::int64_t side = value[i].get<std::int64_t>();
        if (side < 0 || side > Sprite::cMaxPixels) return false;
        sprite.border[i] = int(side);
    }
    // Left and right count against the width, bottom and top against the height. The strict
    // comparison keeps a middle pixel: at width 10, 4 and 5 pass, 5 and 5 do not.
    return sprite.border[0] + sprite.border[2] < sprite.width && sprite.border[1] + sprite.border[3] < sprite.height;
}

}  // namespace

Result<Sprite> Sprite::parse(std::string name, const nlohmann::json& entry) {
    using Parsed = Result<Sprite>;
    if (name.empty()) return Parsed::failure("a sprite needs a name");
    if (!entry.is_object()) return Parsed::failure("expected {\"width\", \"height\", \"color\"}");
    // Colour, image and border keep their defaults when the entry does not name them.
    Sprite sprite{.name = std::move(name)};
    // These cannot wait for the loop: the JSON object iterates in key order, which brings "border"
    // before "height" and "width".
    if (!readSide(entry, "width", sprite.width) || !readSide(entry, "height", sprite.height)) {
        return Parsed::failure("width and height must be positive whole pixels, at most " +
                               std::to_string(cMaxPixels));
    }
    for (const auto& [key, value] : entry.items()) {
        if (key == "width" || key == "height") continue;
        if (key == "image") {
            // A value that is not a string becomes an empty name, so the check below refuses it
            // with the same message.
            sprite.image = value.is_string() ? value.get<std::string>() : std::string();
            // A bare file name, so no entry reaches outside the images folder.
            if (sprite.image.empty() || sprite.image.front() == '.' ||
                sprite.image.find_first_of("/\\") != std::string::npos) {
                return Parsed::failure("expected an image file name in the pictures folder");
            }
            continue;
        }
        if (key == "border") {
            if (!readBorder(value, sprite)) {
                return Parsed::failure("expected a border [left, bottom, right, top] of whole pixels inside the sprite");
            }
            continue;
        }
        // Refusing unknown keys makes a misspelling such as "colour" an error, not a sprite that
        // silently stays white.
        if (key != "color") return Parsed::failure("unknown key '" + key + "'");
        const std::optional<Color> colour = value.is_string() ? Color::parse(value.get<std::string>()) : std::nullopt;
        if (!colour) return Parsed::failure("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        sprite.color = *colour;
    }
    return Parsed::success(std::move(sprite));
}

}  // namespace engine
