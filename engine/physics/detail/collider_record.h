#pragma once

#include <cstdint>
#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/physics/physics_ids.h"

namespace engine::detail {

struct ColliderRecord {
    ColliderId id;
    BodyId body;  // none for a static collider
    std::unique_ptr<btTriangleMesh> mesh;  // the shape's triangles, when it is a mesh
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> staticObject;  // a body's collider lives on its btRigidBody
    btCollisionObject* object = nullptr;              // whichever of the two
    bool isMesh = false;
    bool isTrigger = false;
    bool enabled = true;
    bool poseDirty = false;
    int layer = 0;
    std::uint64_t owner = 0;
};

}  // namespace engine::detail
