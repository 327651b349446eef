#include "engine/physics/sphere_collider.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::setRadius(float radius) {
    if (!std::isfinite(radius) || radius <= 0.0f) {
        Log::error("[SphereCollider] '" + sceneObject().name() + "': radius must be positive and finite");
        return;
    }
    mRadius.value = radius;
    rebuild();
}

void SphereCollider::setCenter(Vector3 center) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) {
        Log::error("[SphereCollider] '" + sceneObject().name() + "': NaN or infinite centre refused");
        return;
    }
    mCenter = center;
    rebuild();
}

ColliderShape SphereCollider::worldShape(Vector3 scale) const {
    const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return Sphere{mRadius.value * largest};
}

}  // namespace engine
