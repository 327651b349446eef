#pragma once

#include "engine/base/math_types.h"

namespace engine {

// An axis-aligned rectangle in a rect transform's local space (canvas units)
// or in screen pixels.
struct UiRect {
    Vector2 min{0.0f};
    Vector2 max{0.0f};

    Vector2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vector2 center() const { return (min + max) * 0.5f; }

    // Half-open: the left and bottom edges are in, the right and top edges
    // out, so two rects that share an edge never both contain a point on it.
    bool contains(Vector2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }

    friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace engine
