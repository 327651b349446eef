#pragma once

#include "engine/base/math_types.h"

#include <optional>

namespace tw {

// Where the fruit hint rings its target apple, given the apple's UI point
// (units from the screen centre): a little above it, inside bounds that
// include their edges; none outside them.
inline std::optional<engine::Vector2> appleRingPosition(engine::Vector2 apple) {
    constexpr float cLift = 30.0f;
    const float y = apple.y + cLift;
    if (y < -55.0f || y > 350.0f || apple.x < -250.0f || apple.x > 250.0f) return std::nullopt;
    return engine::Vector2(apple.x, y);
}

}  // namespace tw
