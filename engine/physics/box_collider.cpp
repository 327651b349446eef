/*
 * Checks and stores a box collider's size and centre, then has the world's shape made again; a
 * refused value is logged and changes nothing.
 */
#include "engine/physics/box_collider.h"

#include "engine/physics/component_log.h"
#include "engine/render/ranged_float_field.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"

#include <glm/common.hpp>

#include <cmath>

namespace engine {

namespace {

bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void BoxCollider::setSize(Vector3 size) {
    // Zero is refused as well, so the box keeps some thickness along each axis.
    if (!finite(size) || !(size.x > 0.0f && size.y > 0.0f && size.z > 0.0f)) {
        logAbout(LogLevel::Error, *this, "size must be positive and finite");
        return;
    }
    mSize.value = size;
    rebuild();
}

void BoxCollider::setCenter(Vector3 center) {
    if (!finite(center)) {
        logAbout(LogLevel::Error, *this, "NaN or infinite centre refused");
        return;
    }
    mCenter = center;
    rebuild();
}

// A negative scale mirrors the object, which leaves a box as it was, so the magnitude is enough:
// size 2 at scale -3 gives 6.
ColliderShape BoxCollider::worldShape(Vector3 scale) const { return Box{mSize.value * glm::abs(scale)}; }

void BoxCollider::describe(FieldRegistrar<BoxCollider>& r) {
    describeCollider(r);
    r.field("mSize", &BoxCollider::mSize).field("mCenter", &BoxCollider::mCenter);
}

}  // namespace engine
