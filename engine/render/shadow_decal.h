#pragma once

#include "engine/base/math_types.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Projector;

// A projector's blob shadow laid on the world's triangles: the parts of the
// triangles that face it and lie in its square, with coordinates across the
// square for its texture.
class ShadowDecal {
public:
    // How far along its forward a projector reaches, metres.
    static constexpr float cReach = 20.0f;

    struct Corner {
        Vector3 world;
        Vector2 uv;
    };

    // An axis-aligned box in world space, such as a drawn mesh's bounds.
    struct Box {
        Vector3 min;
        Vector3 max;
    };

    // Around the points; none when there are none or one is not finite.
    static std::optional<Box> boundsOf(std::span<const Vector3> points);

    explicit ShadowDecal(const Projector& projector);

    // False when the whole box lies beyond one side of the projector's
    // volume, so that no triangle inside it can be covered.
    bool mayCover(const Box& box) const;

    // Appends the covered part of the triangle as whole triangles, three
    // corners each; nothing when it lies outside, is edge-on, or faces away
    // while only its front is drawn.
    void cover(const std::array<Vector3, 3>& triangle, bool twoSided, std::vector<Corner>& out) const;

private:
    Vector3 local(Vector3 world) const;
    // Whether every point, in the projector's own terms, lies more than
    // `margin` beyond the same side of its volume.
    static bool allBeyondOneSide(std::span<const Vector3> at, float margin);

    Vector3 mOrigin;
    Vector3 mRight;
    Vector3 mUp;
    Vector3 mForward;
    float mHalfSize;
};

}  // namespace engine
