#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/layer_mask.h"
#include "engine/physics/query_triggers.h"
#include "engine/physics/raycast_hit.h"

namespace engine::detail {

class BulletWorld;
struct ColliderRecord;

// What a query may see: enabled colliders in the mask, triggers if asked.
struct QueryFilter {
    const BulletWorld& world;
    LayerMask mask;
    QueryTriggers triggers;

    // The collider behind one hit (part and index as Bullet reports them), if the query may see it.
    const ColliderRecord* accept(const btCollisionObject* object, int part, int index) const;
    bool accepts(const ColliderRecord& collider) const;
    // Whether the query may see anything of the object (a compound holds several colliders).
    bool mayHit(const btBroadphaseProxy* proxy) const;
};

// A ray from `from` to `to`; hits on colliders that contain `from` are skipped.
struct RaySegment {
    btVector3 from;
    btVector3 to;
    float length;
};

class ClosestRayCallback : public btCollisionWorld::RayResultCallback {
public:
    ClosestRayCallback(const QueryFilter& filter, const RaySegment& ray);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    std::optional<RaycastHit> hit;

private:
    const QueryFilter& mFilter;
    const RaySegment& mRay;
};

// Keeps the buffer.size() nearest hits, sorted, in the caller's buffer.
class NearestRaysCallback : public btCollisionWorld::RayResultCallback {
public:
    NearestRaysCallback(const QueryFilter& filter, const RaySegment& ray, std::span<RaycastHit> buffer);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    std::size_t count = 0;

private:
    const QueryFilter& mFilter;
    const RaySegment& mRay;
    std::span<RaycastHit> mBuffer;
};

class ClosestSweepCallback : public btCollisionWorld::ConvexResultCallback {
public:
    // ignored: sorted ids of colliders the sphere overlaps at its start.
    ClosestSweepCallback(const QueryFilter& filter, float length, std::span<const ColliderId> ignored);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;

    std::optional<RaycastHit> hit;

private:
    bool ignores(const ColliderRecord& collider) const;

    const QueryFilter& mFilter;
    float mLength;
    std::span<const ColliderId> mIgnored;
};

// Every collider the probe object overlaps.
class OverlapCallback : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const QueryFilter& filter, const btCollisionObject& probe);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int partA,
                             int indexA, const btCollisionObjectWrapper* b, int partB,
                             int indexB) override;

    std::vector<ColliderId> found;  // unsorted, may repeat

private:
    const QueryFilter& mFilter;
    const btCollisionObject& mProbe;
};

}  // namespace engine::detail
