#pragma once

#include "engine/base/math_types.h"
#include "engine/loop/engine_module.h"
#include "engine/physics/contact_event.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/overlaps.h"
#include "engine/physics/physics_hit.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/query_triggers.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Collider;
class Engine;
class RigidBody;
class SceneManager;

// The physics world of one Engine and the bridge between it and the scene:
// registers the physics component types, keeps colliders and bodies in the
// world, pushes transforms moved by code before every step and query, steps
// 0.02 s, writes dynamic bodies back to their transforms and dispatches the
// step's contacts to components. A destroyed object leaves the world at the
// destroy call: it is dropped before the next step or query and its pending
// contacts are skipped.
class PhysicsModule : public EngineModule {
public:
    explicit PhysicsModule(Engine& engine);
    ~PhysicsModule() override;
    PhysicsModule(const PhysicsModule&) = delete;
    PhysicsModule& operator=(const PhysicsModule&) = delete;

    PhysicsWorld& world() { return mWorld; }

    void simulateFixedStep(float deltaTime) override;
    void dispatchContacts() override;

    // Queries use their mask and never the layer collision matrix.
    std::optional<PhysicsHit> raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                      LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Hit);
    // The buffer.size() nearest hits in increasing distance; returns how many.
    // Allocates only the first time it sees a larger buffer.
    std::size_t raycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                           std::span<PhysicsHit> buffer, QueryTriggers triggers = QueryTriggers::Hit);
    // Colliders the sphere overlaps at its start are ignored.
    std::optional<PhysicsHit> sphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                         LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Hit);
    // In the world's id order, the same on every run of the same calls.
    Overlaps overlapSphere(Vector3 centre, float radius, LayerMask mask = kAllLayers,
                           QueryTriggers triggers = QueryTriggers::Hit);

    Vector3 gravity() const { return mWorld.gravity(); }
    void setGravity(Vector3 gravity) { mWorld.setGravity(gravity); }
    // Simulation only; every pair collides until switched off.
    void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool getIgnoreLayerCollision(int layerA, int layerB) const;

    // Transforms moved by code since the last push reach the world; destroyed
    // colliders and bodies leave it. Steps and queries do this themselves;
    // only objects whose transform carries a newer change stamp are looked at.
    void pushTransforms();

private:
    friend class Collider;
    friend class RigidBody;

    void enableCollider(Collider& collider);
    void disableCollider(Collider& collider);
    void forgetCollider(Collider& collider);
    void rebuildCollider(Collider& collider);
    void enableBody(RigidBody& body);
    void disableBody(RigidBody& body);
    void forgetBody(RigidBody& body);

    void createWorldCollider(Collider& collider);
    void dropWorldCollider(Collider& collider);
    void dropWorldBody(RigidBody& body);
    void dropDestroyed();
    RigidBody* carrierFor(const Collider& collider) const;
    void writeBackBodies();
    Collider* colliderFor(ColliderId id) const;
    bool inContact(const Collider& collider) const;
    std::optional<PhysicsHit> toHit(const RaycastHit& hit) const;
    void dispatch(const ContactEvent& event);

    Engine& mEngine;
    PhysicsWorld mWorld;
    std::vector<Collider*> mColliders;  // in order of first enable
    std::vector<RigidBody*> mBodies;
    std::map<ColliderId, Collider*> mById;
    const std::vector<ContactEvent>* mEvents = nullptr;  // the world's, valid until its next step
    std::vector<RaycastHit> mScratchHits;
    OverlapStore mOverlaps;
    std::uint64_t mPushedChange = 0;  // the newest transform change stamp pushed
};

}  // namespace engine
