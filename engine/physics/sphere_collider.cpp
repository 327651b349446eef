/*
 * Implements a ball collider whose radius and centre are checked before they are stored. An
 * accepted value is followed by rebuild(); a refused one is logged and leaves the previous value
 * and shape alone.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/physics/component_log.h"
#include "engine/render/ranged_float_field.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::setRadius(float radius) {
    // NaN compares false with every number, so the test against zero alone would let it through.
    if (!std::isfinite(radius) || radius <= 0.0f) {
        logAbout(LogLevel::Error, *this, "radius must be positive and finite");
        return;
    }
    mRadius.value = radius;
    rebuild();
}

void SphereCollider::setCenter(Vector3 center) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) {
        logAbout(LogLevel::Error, *this, "NaN or infinite centre refused");
        return;
    }
    mCenter = center;
    rebuild();
}

ColliderShape SphereCollider::worldShape(Vector3 scale) const {
    // fabs keeps a mirrored axis from counting as small or negative: radius 0.5 with scale (1, -3,
    // 2) gives 1.5.
    const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return Sphere{mRadius.value * largest};
}

void SphereCollider::describe(FieldRegistrar<SphereCollider>& r) {
    describeCollider(r);
    r.field("mRadius", &SphereCollider::mRadius).field("mCenter", &SphereCollider::mCenter);
}

}  // namespace engine
