/*
 * Keeps bodies and colliders in two slot tables beside a Bullet dynamics world and hands out ids
 * for them. A caller turns an id into a record with body() or collider(), then passes that record
 * to the getters and setters. In the other direction, Bullet objects carry slot indices in their
 * user indices, which lead back from a pair, contact or hit to the records. Advancing time with
 * step() gives back a list of contact events, while casts and overlap queries answer with hits or
 * collider ids.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include "engine/physics/detail/dynamics_world.h"

#include "engine/physics/body_def.h"
#include "engine/physics/collider_def.h"
#include "engine/physics/contact_event.h"
#include "engine/physics/detail/body_record.h"
#include "engine/physics/detail/collider_record.h"
#include "engine/physics/detail/contact_tracker.h"
#include "engine/physics/detail/layer_matrix.h"
#include "engine/physics/detail/slot_table.h"
#include "engine/physics/force_mode.h"
#include "engine/physics/pose.h"
#include "engine/physics/query_triggers.h"
#include "engine/physics/raycast_hit.h"

namespace engine::detail {

// The Bullet side of PhysicsWorld. Values arrive validated; ids are checked
// here, and a stale one is logged and ignored.
class BulletWorld {
public:
    BulletWorld();
    // Defined out of line because PairFilter is only declared in this header, and the unique_ptr
    // that holds it needs the complete type to delete it.
    ~BulletWorld();
    // mWorld holds the addresses of its sibling members, so a copy would point into the object it
    // came from. Deleting the copy operations also leaves the class without implicit moves.
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    BodyId createBody(const BodyDef& def);
    void destroyBody(BodyId id);
    BodyRecord* body(BodyId id, const char* action);
    const BodyRecord* body(BodyId id, const char* action) const;
    // Goes straight to the table, so a stale id simply gives false.
    bool isValid(BodyId id) const { return mBodies.get(id) != nullptr; }
    // Takes a record, not an id, so the id has to be resolved first and a null result from body()
    // must not be dereferenced to get here.
    Pose pose(const BodyRecord& body) const;
    void setBodyPose(BodyRecord& body, const Pose& pose);
    glm::vec3 velocity(const BodyRecord& body) const;
    glm::vec3 angularVelocity(const BodyRecord& body) const;
    bool isRotationFrozen(const BodyRecord& body) const;
    void setKinematic(BodyRecord& body, bool kinematic);
    void setMass(BodyRecord& body, float mass);
    void setRotationFrozen(BodyRecord& body, bool frozen);
    void setVelocity(BodyRecord& body, glm::vec3 velocity);
    void setAngularVelocity(BodyRecord& body, glm::vec3 angularVelocity);
    void addForce(BodyRecord& body, glm::vec3 force, ForceMode mode);

    ColliderId createCollider(BodyId body, const ColliderDef& def);
    void destroyCollider(ColliderId id);
    ColliderRecord* collider(ColliderId id, const char* action);
    const ColliderRecord* collider(ColliderId id, const char* action) const;
    bool isValid(ColliderId id) const { return mColliders.get(id) != nullptr; }
    // The collider behind a Bullet object; part and index name the child of
    // a compound as Bullet reports them with a contact point or a hit.
    const ColliderRecord* colliderAt(const btCollisionObject& object, int part, int index) const;
    // Whether any collider behind the object passes `test` (a compound has several).
    template <class Test>
    bool anyCollider(const btCollisionObject& object, Test&& test) const {
        // User index 1 is tried first: if it names a collider, the object stands for that one
        // alone and the test runs once. This relies on atIndex returning null for an index without
        // a collider, or the body branch would never be reached.
        if (const ColliderRecord* own = mColliders.atIndex(object.getUserIndex())) return test(*own);
        // User index 2 holds the slot of the carrying body, whose colliders share this object.
        const BodyRecord* carrier = bodyAt(object.getUserIndex2());
        if (!carrier) return false;
        for (ColliderId id : carrier->children) {
            // Dereferenced without a check, so children may hold only live ids: a collider must
            // leave this list before its slot is freed. The test sees children whatever their
            // state, so it must do its own filtering. With three children of which the second
            // passes, it runs twice and the third is never looked at.
            if (test(*mColliders.get(id))) return true;
        }
        // Also the result for a body with no children.
        return false;
    }
    Pose pose(const ColliderRecord& collider) const;
    void setColliderPose(ColliderRecord& collider, const Pose& pose);
    void setPoseOnBody(ColliderRecord& collider, const Pose& local);
    void setMaterial(ColliderRecord& collider, float friction, float restitution, float rollingFriction);
    void setTrigger(ColliderRecord& collider, bool trigger);
    void setEnabled(ColliderRecord& collider, bool enabled);
    void setLayer(ColliderRecord& collider, int layer);

    void setLayerCollision(int a, int b, bool collide);
    bool layerCollision(int a, int b) const { return mLayers.collides(a, b); }
    glm::vec3 gravity() const;
    void setGravity(glm::vec3 gravity);

    const std::vector<ContactEvent>& step(float dt);
    // Leaves mWorld alone and asks only the contact tracker, with the same return type as step()
    // so that callers can handle both results alike.
    const std::vector<ContactEvent>& skipStep() { return mContacts.noEvents(); }

    // An empty optional means that nothing was hit.
    std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                      LayerMask mask, QueryTriggers triggers);
    // Hits go into the caller's span, so at most buffer.size() of them can be stored.
    std::size_t raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                           LayerMask mask, std::span<RaycastHit> buffer, QueryTriggers triggers);
    std::optional<RaycastHit> sphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                         float maxDistance, LayerMask mask, QueryTriggers triggers);
    // Sorted by id; valid until the next overlap query or sphere cast.
    std::span<const ColliderId> overlapSphere(glm::vec3 centre, float radius, LayerMask mask,
                                              QueryTriggers triggers);

    // The broadphase rule: which pairs Bullet may even consider.
    bool shouldPair(const btCollisionObject& a, const btCollisionObject& b) const;
    // The same rule for two colliders.
    bool pairs(const ColliderRecord& a, const ColliderRecord& b) const;

private:
    class PairFilter;

    // Takes a bare slot index as read from a Bullet object, where no full id is at hand.
    BodyRecord* bodyAt(int index) { return mBodies.atIndex(index); }
    const BodyRecord* bodyAt(int index) const { return mBodies.atIndex(index); }
    void applyMotionType(BodyRecord& body);
    btVector3 inertia(const BodyRecord& body) const;
    btTransform frame(const BodyRecord& body) const;
    void placeOnBody(BodyRecord& body, ColliderRecord& collider);
    void takeOffBody(BodyRecord& body, ColliderRecord& collider);
    // Makes the body's shape and centre of mass again from its enabled solids.
    void rebuildShape(BodyRecord& body);
    void followBody(const BodyRecord& body);
    void placeTrigger(const btTransform& bodyFrame, ColliderRecord& trigger);
    void applyMaterial(const ColliderRecord& collider);
    void makeOwnObject(ColliderRecord& collider, const btTransform& transform, int flags);
    // Drops a Bullet object's pairs and lets the filter judge them afresh.
    void refilter(btCollisionObject& object);
    void markDirty(ColliderRecord& collider);
    void markDirty(BodyRecord& body);
    void flushPoses(bool beforeStep);
    void applyDrag(float dt);
    void collectContacts();

    // Declaration order matters from here to mWorld: members are built top to bottom and destroyed
    // in reverse. The dispatcher needs the configuration, and the world needs all four parts, so
    // the world must come last to be destroyed before them.
    btDefaultCollisionConfiguration mConfiguration;
    btCollisionDispatcher mDispatcher{&mConfiguration};
    btDbvtBroadphase mBroadphase;
    btSequentialImpulseConstraintSolver mSolver;
    DynamicsWorld mWorld{&mDispatcher, &mBroadphase, &mSolver, &mConfiguration};
    std::unique_ptr<PairFilter> mPairFilter;
    // Bullet objects refer to their shape by plain pointer without owning it, so one instance can
    // serve many bodies. Standing before mBodies, it outlives the records.
    btEmptyShape mEmptyShape;  // a body without a collider

    // Declared after mWorld, so the records are destroyed before the world is.
    SlotTable<BodyId, BodyRecord> mBodies;
    SlotTable<ColliderId, ColliderRecord> mColliders;
    // Ids, not pointers, so an entry whose record has since been destroyed can be recognised by a
    // failed lookup.
    std::vector<BodyId> mDirtyBodies;
    std::vector<ColliderId> mDirtyColliders;
    LayerMatrix mLayers;
    ContactTracker mContacts;
    std::vector<ColliderId> mOverlapIds;  // the last overlap query's, kept for its room
};

}  // namespace engine::detail
