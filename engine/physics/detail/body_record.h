#pragma once

#include <cstdint>
#include <memory>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/physics_ids.h"

namespace engine::detail {

struct BodyRecord {
    BodyId id;
    std::unique_ptr<btRigidBody> body;
    float mass = 1.0f;  // kept while kinematic, when Bullet holds zero
    bool kinematic = false;
    float drag = 0.0f;
    float angularDrag = 0.0f;
    float maxAngularVelocity = 0.0f;
    bool poseDirty = false;
    std::uint64_t owner = 0;
    ColliderId collider;
};

}  // namespace engine::detail
