/*
 * Keeps colours and texture offsets in two maps keyed by property name. Getters fall back to a
 * default without inserting it, so hasColor still tells a set colour from an unset one.
 */
#include "engine/render/material.h"

#include "engine/base/log.h"

#include <cmath>

namespace engine {

Color Material::getColor(std::string_view property) const {
    auto found = mColors.find(property);
    return found == mColors.end() ? Color::white() : found->second;
}

void Material::setColor(std::string_view property, const Color& color) {
    // The map compares with std::less<>, so the view is looked up as it is and a std::string is
    // built only for a new key.
    auto found = mColors.find(property);
    if (found == mColors.end()) {
        mColors.emplace(std::string(property), color);
    } else {
        found->second = color;
    }
}

Vector2 Material::getTextureOffset(std::string_view property) const {
    auto found = mTextureOffsets.find(property);
    return found == mTextureOffsets.end() ? Vector2(0.0f) : found->second;
}

void Material::setTextureOffset(std::string_view property, Vector2 offset) {
    // One bad component refuses the whole pair: (0.5, NaN) changes neither x nor y.
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        Log::warning("[Material] '" + mName + "': texture offset of " + std::string(property) +
                     " is not finite; kept");
        return;
    }
    auto found = mTextureOffsets.find(property);
    if (found == mTextureOffsets.end()) {
        mTextureOffsets.emplace(std::string(property), offset);
    } else {
        found->second = offset;
    }
}

}  // namespace engine
