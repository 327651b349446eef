#pragma once

#include "engine/base/math_types.h"

#include <array>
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

    explicit ShadowDecal(const Projector& projector);

    // Appends the covered part of the triangle as whole triangles, three
    // corners each; nothing when it lies outside, is edge-on, or faces away
    // while only its front is drawn.
    void cover(const std::array<Vector3, 3>& triangle, bool twoSided, std::vector<Corner>& out) const;

private:
    Vector3 local(Vector3 world) const;

    Vector3 mOrigin;
    Vector3 mRight;
    Vector3 mUp;
    Vector3 mForward;
    float mHalfSize;
};

}  // namespace engine
