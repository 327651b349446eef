/*
 * Places UI rectangles on the screen: fromCorners() reduces a rect to an origin and two edge
 * vectors, clip() maps a local point through them, and quad() builds its triangles from clip().
 * clip() divides by the size, so degenerate() must be false before either is used.
 */
#include "engine/render/screen_rect.h"

#include <glm/geometric.hpp>

namespace engine {

ScreenRect ScreenRect::fromCorners(const std::array<Vector3, 4>& corners, Vector2 size, Vector2 screen) {
    const Vector2 lowerLeft(corners[0]);
    return {lowerLeft, Vector2(corners[3]) - lowerLeft, Vector2(corners[1]) - lowerLeft, size, screen};
}

// A rect 50 units high whose left edge is 100 pixels long gives 2.
float ScreenRect::pixelsPerUnit() const { return degenerate() ? 0.0f : glm::length(upward) / size.y; }

Vector4 ScreenRect::clip(Vector2 local) const {
    const Vector2 pixel = origin + across * (local.x / size.x) + upward * (local.y / size.y);
    // Pixels 0 to screen size become -1 to 1: on a screen 800 wide, pixel 600 gives 600 / 800 * 2
    // - 1 = 0.5.
    return {pixel.x / screen.x * 2.0f - 1.0f, pixel.y / screen.y * 2.0f - 1.0f, 0.0f, 1.0f};
}

void ScreenRect::quad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& color,
                      DrawBatch& batch) const {
    const DrawVertex lowerLeft{clip(min), uvMin, color};
    const DrawVertex lowerRight{clip({max.x, min.y}), {uvMax.x, uvMin.y}, color};
    const DrawVertex upperRight{clip(max), uvMax, color};
    const DrawVertex upperLeft{clip({min.x, max.y}), {uvMin.x, uvMax.y}, color};
    batch.vertices.insert(batch.vertices.end(), {lowerLeft, lowerRight, upperRight, lowerLeft, upperRight, upperLeft});
}

}  // namespace engine
