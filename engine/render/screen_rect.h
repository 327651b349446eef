#pragma once

#include "engine/base/color.h"
#include "engine/base/math_types.h"
#include "engine/render/draw_list.h"

#include <array>

namespace engine {

// A UI rect on the screen: maps points of the rect, in its own units from
// its lower-left corner, to clip space through its world corners (screen
// pixels), so rotation and scale come along.
struct ScreenRect {
    Vector2 origin{0.0f};  // lower-left corner, pixels
    Vector2 across{0.0f};  // lower-left to lower-right
    Vector2 upward{0.0f};  // lower-left to upper-left
    Vector2 size{0.0f};    // units
    Vector2 screen{1.0f};  // pixels

    // Corners lower-left, upper-left, upper-right, lower-right, as
    // RectTransform::worldCorners gives them.
    static ScreenRect fromCorners(const std::array<Vector3, 4>& corners, Vector2 size, Vector2 screen);

    bool degenerate() const { return !(size.x > 0.0f && size.y > 0.0f); }
    float pixelsPerUnit() const;
    Vector4 clip(Vector2 local) const;
    // Two triangles over a rectangle [min, max] of the rect's units with
    // texture coordinates from uvMin to uvMax.
    void quad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& color, DrawBatch& batch) const;
};

}  // namespace engine
