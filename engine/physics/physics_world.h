#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/body_def.h"
#include "engine/physics/collider_def.h"
#include "engine/physics/contact_event.h"
#include "engine/physics/force_mode.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_ids.h"
#include "engine/physics/pose.h"
#include "engine/physics/query_triggers.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

namespace detail {
class BulletWorld;
}

// Rigid bodies, colliders, queries and contact events on Bullet.
//
// A body carries any number of colliders, each placed in the body's frame.
// Its solids make one shape, whose centre of mass is theirs weighted by
// volume; the material of the first one is the whole shape's, as Bullet
// keeps one per object. Its triggers follow it and push nothing. A collider
// created without a body is static and placed by its pose. Poses set by code reach
// Bullet before the next query or step. Bodies never sleep: our scenes hold
// a handful, and a sleeping ball would not notice its floor moving away.
//
// Bad values (NaN, infinities, non-positive sizes or masses, layers outside
// 0..31) are refused with one "[PhysicsWorld]" log line; creation then
// returns an invalid id. Calls with a stale id log and do nothing.
class PhysicsWorld {
public:
    // Queries longer than this are cut to it (metres); our stages are far smaller.
    static constexpr float kMaxQueryDistance = 1.0e4f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- bodies
    BodyId createBody(const BodyDef& def = {});
    // Destroys the body's collider with it.
    void destroyBody(BodyId body);
    bool isValid(BodyId body) const;

    Pose pose(BodyId body) const;
    // Kinematic bodies move here and push what they meet; a dynamic body is teleported.
    void setPose(BodyId body, const Pose& pose);
    bool isKinematic(BodyId body) const;
    void setKinematic(BodyId body, bool kinematic);
    float mass(BodyId body) const;
    void setMass(BodyId body, float mass);
    // Not negative, finite.
    void setDrag(BodyId body, float drag);
    void setAngularDrag(BodyId body, float angularDrag);
    void setMaxAngularVelocity(BodyId body, float maxAngularVelocity);
    bool isRotationFrozen(BodyId body) const;
    void setRotationFrozen(BodyId body, bool frozen);

    glm::vec3 velocity(BodyId body) const;
    void setVelocity(BodyId body, glm::vec3 velocity);
    // rad/s, held to the body's maximum as each step begins. Bullet also
    // limits how far a body turns in one step (a quarter turn).
    glm::vec3 angularVelocity(BodyId body) const;
    void setAngularVelocity(BodyId body, glm::vec3 angularVelocity);
    // Ignored by kinematic bodies.
    void addForce(BodyId body, glm::vec3 force, ForceMode mode = ForceMode::Force);
    void addAngularVelocityChange(BodyId body, glm::vec3 change);
    // Zeroes both velocities.
    void stop(BodyId body);

    // --- colliders
    // body: the body to carry it, or BodyId{} for a static collider.
    ColliderId createCollider(BodyId body, const ColliderDef& def);
    // No exit event follows: the pairs of a destroyed or disabled collider vanish silently.
    void destroyCollider(ColliderId collider);
    bool isValid(ColliderId collider) const;

    BodyId body(ColliderId collider) const;
    std::uint64_t owner(ColliderId collider) const;
    // Where the shape is; a body's collider, where its body has carried it.
    Pose pose(ColliderId collider) const;
    // Static colliders only; a body's collider moves with its body.
    void setPose(ColliderId collider, const Pose& pose);
    // A body's collider only: its place in the body's frame. The body's frame
    // and centre of mass stay; the pair's contacts go on.
    void setPoseOnBody(ColliderId collider, const Pose& pose);
    bool isTrigger(ColliderId collider) const;
    void setTrigger(ColliderId collider, bool trigger);
    bool isEnabled(ColliderId collider) const;
    void setEnabled(ColliderId collider, bool enabled);
    int layer(ColliderId collider) const;
    void setLayer(ColliderId collider, int layer);
    void setFriction(ColliderId collider, float friction);
    void setRestitution(ColliderId collider, float restitution);
    void setRollingFriction(ColliderId collider, float rollingFriction);

    // --- simulation
    // Which layers collide in the simulation; all pairs do until switched off.
    // Queries ignore this and use their own mask.
    void setLayerCollision(int layerA, int layerB, bool collide);
    bool layerCollision(int layerA, int layerB) const;

    glm::vec3 gravity() const;
    void setGravity(glm::vec3 gravity);

    // One fixed step of dt seconds (one Bullet substep). Returns this step's
    // trigger and collision events, sorted by owner, then collider id, then
    // the other side; valid until the next step.
    const std::vector<ContactEvent>& step(float dt);

    // --- queries (trigger colliders count unless asked otherwise)
    // A ray starting inside a collider does not report that collider.
    std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                      LayerMask mask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Hit);
    // Writes the buffer.size() nearest hits in increasing distance and returns
    // how many; never allocates.
    std::size_t raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                           std::span<RaycastHit> buffer,
                           QueryTriggers triggers = QueryTriggers::Hit);
    // Colliders the sphere already overlaps (or touches within a millimetre)
    // at its start are ignored.
    std::optional<RaycastHit> sphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                         float maxDistance, LayerMask mask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Hit);
    // Sorted by id; valid until the next overlap query or sphere cast.
    std::span<const ColliderId> overlapSphere(glm::vec3 centre, float radius,
                                              LayerMask mask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::Hit);

private:
    std::unique_ptr<detail::BulletWorld> mWorld;
};

}  // namespace engine
