#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/physics_ids.h"

namespace engine::detail {

struct BodyRecord {
    BodyId id;
    std::unique_ptr<btRigidBody> body;
    // The enabled solid colliders as one shape, in `children` order; none
    // without any. Bullet places the btRigidBody at the centre of mass.
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderId> children;
    std::vector<ColliderId> solids;    // every solid collider it carries, enabled or not
    std::vector<ColliderId> triggers;  // each on a collision object of its own that follows the body
    btVector3 centre{0.0f, 0.0f, 0.0f};  // centre of mass in the body's frame
    float mass = 1.0f;  // kept while kinematic, when Bullet holds zero
    bool kinematic = false;
    float drag = 0.0f;
    float angularDrag = 0.0f;
    float maxAngularVelocity = 0.0f;
    bool poseDirty = false;
    std::uint64_t owner = 0;
};

}  // namespace engine::detail
