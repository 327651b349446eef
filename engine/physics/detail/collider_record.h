#pragma once

#include <cstdint>
#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/physics/physics_ids.h"
#include "engine/physics/pose.h"

namespace engine::detail {

struct ColliderRecord {
    ColliderId id;
    BodyId body;  // none for a static collider
    std::unique_ptr<btTriangleMesh> mesh;  // the shape's triangles, when it is a mesh
    std::unique_ptr<btCollisionShape> shape;
    // A static collider or a body's trigger; a body's solid collider is a
    // child of its body's compound shape instead.
    std::unique_ptr<btCollisionObject> ownObject;
    btCollisionObject* object = nullptr;  // the own object, or the body's btRigidBody
    int child = -1;                       // index in the body's compound, while in it
    btTransform childOffset = btTransform::getIdentity();  // from `object` to the shape, in the compound
    Pose local;  // a body's collider: where it sits in the body's frame
    bool isMesh = false;
    bool isTrigger = false;
    bool enabled = true;
    bool poseDirty = false;
    int layer = 0;
    float friction = 0.0f;
    float restitution = 0.0f;
    float rollingFriction = 0.0f;
    std::uint64_t owner = 0;
};

}  // namespace engine::detail
