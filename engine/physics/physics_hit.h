#pragma once

#include "engine/base/math_types.h"
#include "engine/base/ref.h"

namespace engine {

class Collider;
class SceneObject;
class Transform;

// A query hit as game code sees it. For a sphere cast, point is where the
// sphere touches and distance is how far its centre travelled.
struct PhysicsHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  // unit, out of the hit collider
    float distance = 0.0f;  // metres along the direction
    Ref<Collider> collider;

    // Null once the collider is gone.
    SceneObject* object() const;
    Transform* transform() const;
};

}  // namespace engine
