/*
 * Decides which of the candidates that Bullet offers a ray, sweep or overlap query count, and what
 * is kept of them. needsCollision turns away whole objects before the exact test; addSingleResult
 * then finds the one collider that was hit and filters again. For rays and sweeps the returned
 * m_closestHitFraction limits how far Bullet keeps looking, so returning it unchanged drops a hit
 * and lets the search go on behind it. The callbacks hold references to the filter and to the ray
 * or probe, which must outlive the query.
 */
#include "engine/physics/detail/query_callbacks.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/bullet_world.h"
#include "engine/physics/detail/shape_builder.h"

namespace engine::detail {

namespace {

const btCollisionObject* clientObject(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

glm::vec3 worldNormal(const btCollisionObject& object, const btVector3& normal, bool inWorldSpace) {
    // A local normal needs only the object's rotation, not its position.
    const btVector3 world = inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
    return toGlm(world.normalized());
}

RaycastHit rayHit(const ColliderRecord& collider, const RaySegment& ray,
                  const btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    RaycastHit hit;
    // The fraction runs from 0 at `from` to 1 at `to`; on a ray of length 20, a fraction of 0.25
    // is a distance of 5. ray.length must therefore match the two end points.
    hit.point = toGlm(ray.from.lerp(ray.to, result.m_hitFraction));
    hit.normal = worldNormal(*result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace);
    hit.distance = result.m_hitFraction * ray.length;
    hit.collider = collider.id;
    hit.owner = collider.owner;
    return hit;
}

bool nearer(const RaycastHit& x, const RaycastHit& y) {
    // Equal distances are ordered by collider id, so the result does not depend on the order in
    // which Bullet reports the hits.
    return x.distance < y.distance || (x.distance == y.distance && x.collider < y.collider);
}

// Where Bullet says which part of an object was hit; nothing for whole shapes.
struct PartOf {
    int part = -1;
    int index = -1;
};

PartOf partOf(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? PartOf{info->m_shapePart, info->m_triangleIndex} : PartOf{};
}

}  // namespace

bool QueryFilter::accepts(const ColliderRecord& collider) const {
    if (!collider.enabled || (mask & layerBit(collider.layer)) == 0) return false;
    return !(collider.isTrigger && triggers == QueryTriggers::Ignore);
}

const ColliderRecord* QueryFilter::accept(const btCollisionObject* object, int part, int index) const {
    const ColliderRecord* collider = world.colliderAt(*object, part, index);
    return collider && accepts(*collider) ? collider : nullptr;
}

bool QueryFilter::mayHit(const btBroadphaseProxy* proxy) const {
    // One acceptable collider lets the whole object through, so a compound's other colliders can
    // still be hit and must be refused by accept later.
    return world.anyCollider(*clientObject(proxy), [this](const ColliderRecord& c) { return accepts(c); });
}

ClosestRayCallback::ClosestRayCallback(const QueryFilter& filter, const RaySegment& ray)
    : mFilter(filter), mRay(ray) {
    // Triangles struck from behind are not reported, so a ray can leave a mesh through its back
    // faces.
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
}

bool ClosestRayCallback::needsCollision(btBroadphaseProxy* proxy) const { return mFilter.mayHit(proxy); }

btScalar ClosestRayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result,
                                             bool normalInWorldSpace) {
    const PartOf hitPart = partOf(result.m_localShapeInfo);
    const ColliderRecord* collider = mFilter.accept(result.m_collisionObject, hitPart.part, hitPart.index);
    // A collider around the ray's start is passed over without shortening the ray, so whatever
    // lies beyond it can still be found.
    if (!collider || containsPoint(*collider, toGlm(mRay.from))) return m_closestHitFraction;
    // Bullet reports only hits nearer than this fraction, so each accepted hit may simply replace
    // the one before.
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    hit = rayHit(*collider, mRay, result, normalInWorldSpace);
    return m_closestHitFraction;
}

NearestRaysCallback::NearestRaysCallback(const QueryFilter& filter, const RaySegment& ray,
                                         std::span<RaycastHit> buffer)
    : mFilter(filter), mRay(ray), mBuffer(buffer) {
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
}

bool NearestRaysCallback::needsCollision(btBroadphaseProxy* proxy) const { return mFilter.mayHit(proxy); }

btScalar NearestRaysCallback::addSingleResult(btCollisionWorld::LocalRayResult& result,
                                              bool normalInWorldSpace) {
    const PartOf hitPart = partOf(result.m_localShapeInfo);
    const ColliderRecord* collider = mFilter.accept(result.m_collisionObject, hitPart.part, hitPart.index);
    if (!collider || containsPoint(*collider, toGlm(mRay.from))) return m_closestHitFraction;
    const RaycastHit hit = rayHit(*collider, mRay, result, normalInWorldSpace);

    // The first `count` entries stay sorted by nearer, with at most one entry per collider; the
    // steps below rely on both and restore both.
    const auto used = mBuffer.first(count);
    // A mesh reports each triangle it crosses; a collider keeps only its nearest hit.
    auto same = std::find_if(used.begin(), used.end(),
                             [&](const RaycastHit& h) { return h.collider == hit.collider; });
    if (same != used.end()) {
        // The older entry is taken out only for a nearer hit; closing its gap keeps the rest
        // sorted for the insertion below.
        if (!nearer(hit, *same)) return m_closestHitFraction;
        std::move(same + 1, used.end(), same);
        --count;
    } else if (count == mBuffer.size()) {
        // The last entry is the farthest, so a hit that does not beat it has no place in a full
        // buffer.
        if (!nearer(hit, mBuffer[count - 1])) return m_closestHitFraction;
        --count;  // the farthest makes room
    }
    // With 2, 5 and 9 filling a buffer of three, a hit at 4 has already pushed out 9; here 5 moves
    // up one and 4 takes its slot. On a ray of length 10 the limit then becomes 5 / 10 = 0.5.
    auto slot = std::upper_bound(mBuffer.begin(), mBuffer.begin() + count, hit, nearer);
    std::move_backward(slot, mBuffer.begin() + count, mBuffer.begin() + count + 1);
    *slot = hit;
    ++count;
    // Bullet's hasHit() tests this pointer, so it is set even though the hits themselves are in
    // the buffer.
    m_collisionObject = result.m_collisionObject;
    // Once full, Bullet may skip anything beyond the farthest kept hit.
    if (count == mBuffer.size()) m_closestHitFraction = mBuffer[count - 1].distance / mRay.length;
    return m_closestHitFraction;
}

ClosestSweepCallback::ClosestSweepCallback(const QueryFilter& filter, float length,
                                           std::span<const ColliderId> ignored)
    : mFilter(filter), mLength(length), mIgnored(ignored) {}

bool ClosestSweepCallback::ignores(const ColliderRecord& collider) const {
    return std::binary_search(mIgnored.begin(), mIgnored.end(), collider.id);
}

bool ClosestSweepCallback::needsCollision(btBroadphaseProxy* proxy) const {
    // Both tests must pass for the same collider, which mayHit cannot check: an object whose only
    // visible collider is ignored is skipped here.
    return mFilter.world.anyCollider(*clientObject(proxy), [this](const ColliderRecord& c) {
        return mFilter.accepts(c) && !ignores(c);
    });
}

btScalar ClosestSweepCallback::addSingleResult(btCollisionWorld::LocalConvexResult& result,
                                               bool normalInWorldSpace) {
    const PartOf hitPart = partOf(result.m_localShapeInfo);
    const ColliderRecord* collider = mFilter.accept(result.m_hitCollisionObject, hitPart.part, hitPart.index);
    // The object may have come through because of another collider in it, so the ignored ids are
    // checked again for the part that was hit.
    if (!collider || ignores(*collider)) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    RaycastHit found;
    found.point = toGlm(result.m_hitPointLocal);  // Bullet gives it in world space already
    found.normal = worldNormal(*result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorldSpace);
    found.distance = result.m_hitFraction * mLength;
    found.collider = collider->id;
    found.owner = collider->owner;
    hit = found;
    return m_closestHitFraction;
}

OverlapCallback::OverlapCallback(const QueryFilter& filter, const btCollisionObject& probe)
    : mFilter(filter), mProbe(probe) {}

bool OverlapCallback::needsCollision(btBroadphaseProxy* proxy) const {
    // The probe is recognised by address, so that it never reports itself.
    return clientObject(proxy) != &mProbe && mFilter.mayHit(proxy);
}

btScalar OverlapCallback::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int partA,
                                          int indexA, const btCollisionObjectWrapper* b, int partB, int indexB) {
    // Bullet may pass the probe as either side; the collider, with its part and index, is taken
    // from the other one.
    const bool probeFirst = a->getCollisionObject() == &mProbe;
    const ColliderRecord* collider = probeFirst ? mFilter.accept(b->getCollisionObject(), partB, indexB)
                                                : mFilter.accept(a->getCollisionObject(), partA, indexA);
    // The distance is negative when the shapes penetrate and zero when they touch; a point with a
    // gap still left is no overlap. Each point adds the id, hence the repeats.
    if (collider && point.getDistance() <= 0) found.push_back(collider->id);
    return 0;
}

}  // namespace engine::detail
