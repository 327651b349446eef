#include "engine/physics/detail/bullet_world.h"

#include <algorithm>
#include <string>

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/base/log.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/query_callbacks.h"
#include "engine/physics/detail/shape_builder.h"

namespace engine::detail {

namespace {

// Materials combine by averaging, not by Bullet's product.
btScalar averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar averageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}
btScalar averageRollingFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRollingFriction() + b->getRollingFriction()) * btScalar(0.5);
}

void logUnknown(const char* what, const char* action) {
    Log::error(std::string("[PhysicsWorld] ") + action + ": unknown or destroyed " + what + " id");
}

constexpr btScalar kTouchDistance = 0.001f;  // metres

void setFlag(btCollisionObject& object, int flag, bool on) {
    const int flags = object.getCollisionFlags();
    object.setCollisionFlags(on ? flags | flag : flags & ~flag);
}

}  // namespace

class BulletWorld::PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const BulletWorld& world) : mWorld(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return mWorld.shouldPair(*static_cast<const btCollisionObject*>(a->m_clientObject),
                                 *static_cast<const btCollisionObject*>(b->m_clientObject));
    }

private:
    const BulletWorld& mWorld;
};

BulletWorld::BulletWorld() : mPairFilter(std::make_unique<PairFilter>(*this)) {
    gCalculateCombinedFrictionCallback = averageFriction;
    gCalculateCombinedRestitutionCallback = averageRestitution;
    gCalculateCombinedRollingFrictionCallback = averageRollingFriction;
    mBroadphase.getOverlappingPairCache()->setOverlapFilterCallback(mPairFilter.get());
    // Static colliders sleep and get new bounds only when code moves them.
    mWorld.setForceUpdateAllAabbs(false);
    mWorld.setGravity(btVector3(0.0f, -9.81f, 0.0f));
}

BulletWorld::~BulletWorld() {
    // The Bullet world must not outlive the objects it lists, nor see them freed first.
    mBodies.forEach([this](BodyRecord& body) { mWorld.removeRigidBody(body.body.get()); });
    mColliders.forEach([this](ColliderRecord& collider) {
        if (collider.staticObject) mWorld.removeCollisionObject(collider.staticObject.get());
    });
}

// --- bodies

BodyRecord* BulletWorld::body(BodyId id, const char* action) {
    BodyRecord* record = mBodies.get(id);
    if (!record) logUnknown("body", action);
    return record;
}

const BodyRecord* BulletWorld::body(BodyId id, const char* action) const {
    return const_cast<BulletWorld*>(this)->body(id, action);
}

BodyId BulletWorld::createBody(const BodyDef& def) {
    BodyRecord record;
    record.mass = def.mass;
    record.kinematic = def.isKinematic;
    record.owner = def.owner;
    record.drag = def.drag;
    record.angularDrag = def.angularDrag;
    record.maxAngularVelocity = def.maxAngularVelocity;
    btRigidBody::btRigidBodyConstructionInfo info(def.mass, nullptr, &mEmptyShape);
    info.m_startWorldTransform = toBt(Pose{def.position, def.rotation});
    record.body = std::make_unique<btRigidBody>(info);
    const BodyId id = mBodies.add(std::move(record));

    BodyRecord& body = *mBodies.get(id);
    body.id = id;
    body.body->setUserIndex(-1);
    body.body->setUserIndex2(static_cast<int>(id.index));
    body.body->forceActivationState(DISABLE_DEACTIVATION);
    applyMotionType(body);
    setRotationFrozen(body, def.freezeRotation);
    setVelocity(body, def.velocity);
    setAngularVelocity(body, def.angularVelocity);
    mWorld.addRigidBody(body.body.get());
    return id;
}

void BulletWorld::destroyBody(BodyId id) {
    BodyRecord* record = body(id, "destroyBody");
    if (!record) return;
    if (record->collider) destroyCollider(record->collider);
    mWorld.removeRigidBody(record->body.get());
    mBodies.remove(id);
}

void BulletWorld::applyMotionType(BodyRecord& body) {
    btRigidBody& rigid = *body.body;
    const int flags = rigid.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT |
                                                    btCollisionObject::CF_KINEMATIC_OBJECT);
    if (body.kinematic) {
        // Infinite mass for the solver; setMassProps(0) marks it static, which it is not.
        rigid.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
        rigid.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    } else {
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        if (body.collider) rigid.getCollisionShape()->calculateLocalInertia(body.mass, inertia);
        rigid.setMassProps(body.mass, inertia);
        rigid.setCollisionFlags(flags);
        rigid.setGravity(mWorld.getGravity());  // Bullet keeps it as a force, scaled by the old mass
    }
    rigid.updateInertiaTensor();
}

Pose BulletWorld::pose(const BodyRecord& body) const { return toPose(body.body->getWorldTransform()); }

glm::vec3 BulletWorld::velocity(const BodyRecord& body) const { return toGlm(body.body->getLinearVelocity()); }

glm::vec3 BulletWorld::angularVelocity(const BodyRecord& body) const {
    return toGlm(body.body->getAngularVelocity());
}

bool BulletWorld::isRotationFrozen(const BodyRecord& body) const { return body.body->getAngularFactor().isZero(); }

void BulletWorld::setBodyPose(BodyRecord& body, const Pose& pose) {
    const btTransform transform = toBt(pose);
    body.body->setWorldTransform(transform);
    // A kinematic body keeps its last pose here, so the step sees how fast it moved.
    if (!body.kinematic) body.body->setInterpolationWorldTransform(transform);
    markDirty(body);
}

void BulletWorld::setKinematic(BodyRecord& body, bool kinematic) {
    if (body.kinematic == kinematic) return;
    if (!kinematic && body.collider && mColliders.get(body.collider)->isMesh) {
        Log::error("[PhysicsWorld] setKinematic: a body with a mesh collider must stay kinematic");
        return;
    }
    body.kinematic = kinematic;
    body.body->setInterpolationWorldTransform(body.body->getWorldTransform());
    applyMotionType(body);
    refilter(*body.body);
}

void BulletWorld::setMass(BodyRecord& body, float mass) {
    body.mass = mass;
    applyMotionType(body);
}

void BulletWorld::setRotationFrozen(BodyRecord& body, bool frozen) {
    body.body->setAngularFactor(frozen ? 0.0f : 1.0f);
    if (frozen) body.body->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
}

void BulletWorld::setVelocity(BodyRecord& body, glm::vec3 velocity) {
    if (!body.kinematic) body.body->setLinearVelocity(toBt(velocity));
}

void BulletWorld::setAngularVelocity(BodyRecord& body, glm::vec3 angularVelocity) {
    // Bullet turns a body by its angular velocity even when the factor is zero.
    if (!body.kinematic) body.body->setAngularVelocity(toBt(angularVelocity) * body.body->getAngularFactor());
}

void BulletWorld::addForce(BodyRecord& body, glm::vec3 force, ForceMode mode) {
    if (body.kinematic) return;
    btRigidBody& rigid = *body.body;
    switch (mode) {
    case ForceMode::Force: rigid.applyCentralForce(toBt(force)); break;
    case ForceMode::Acceleration: rigid.applyCentralForce(toBt(force * body.mass)); break;
    case ForceMode::Impulse: rigid.applyCentralImpulse(toBt(force)); break;
    case ForceMode::VelocityChange: rigid.setLinearVelocity(rigid.getLinearVelocity() + toBt(force)); break;
    }
}

// --- colliders

ColliderRecord* BulletWorld::collider(ColliderId id, const char* action) {
    ColliderRecord* record = mColliders.get(id);
    if (!record) logUnknown("collider", action);
    return record;
}

const ColliderRecord* BulletWorld::collider(ColliderId id, const char* action) const {
    return const_cast<BulletWorld*>(this)->collider(id, action);
}

ColliderId BulletWorld::createCollider(BodyId bodyId, const ColliderDef& def) {
    BodyRecord* carrier = nullptr;
    if (bodyId) {
        carrier = body(bodyId, "createCollider");
        if (!carrier) return {};
        if (carrier->collider) {
            Log::error("[PhysicsWorld] createCollider: the body already has a collider");
            return {};
        }
        if (std::holds_alternative<TriangleMesh>(def.shape) && !carrier->kinematic) {
            Log::error("[PhysicsWorld] createCollider: a mesh collider cannot move on a dynamic body");
            return {};
        }
    }

    ColliderRecord record;
    record.body = bodyId;
    record.isTrigger = def.isTrigger;
    record.enabled = def.enabled;
    record.layer = def.layer;
    record.owner = def.owner;
    buildShape(def.shape, record);
    if (!carrier) {
        record.staticObject = std::make_unique<btCollisionObject>();
        record.staticObject->setCollisionShape(record.shape.get());
        record.staticObject->setWorldTransform(toBt(Pose{def.position, def.rotation}));
        record.staticObject->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        record.staticObject->setActivationState(ISLAND_SLEEPING);
        record.object = record.staticObject.get();
    } else {
        record.object = carrier->body.get();
    }
    const ColliderId id = mColliders.add(std::move(record));

    ColliderRecord& collider = *mColliders.get(id);
    collider.id = id;
    btCollisionObject& object = *collider.object;
    object.setUserIndex(static_cast<int>(id.index));
    object.setFriction(def.friction);
    object.setRestitution(def.restitution);
    object.setRollingFriction(def.rollingFriction);
    setFlag(object, btCollisionObject::CF_NO_CONTACT_RESPONSE, def.isTrigger);
    if (carrier) {
        carrier->collider = id;
        carrier->body->setCollisionShape(collider.shape.get());
        applyMotionType(*carrier);
        refilter(object);
    } else {
        mWorld.addCollisionObject(&object);
        // Bullet adds it without the contact margin, and a sleeping object never gets it later.
        mWorld.updateSingleAabb(&object);
    }
    return id;
}

void BulletWorld::destroyCollider(ColliderId id) {
    ColliderRecord* record = collider(id, "destroyCollider");
    if (!record) return;
    if (BodyRecord* carrier = mBodies.get(record->body)) {
        carrier->collider = {};
        btRigidBody& rigid = *carrier->body;
        rigid.setUserIndex(-1);
        rigid.setCollisionShape(&mEmptyShape);
        setFlag(rigid, btCollisionObject::CF_NO_CONTACT_RESPONSE, false);
        applyMotionType(*carrier);
        refilter(rigid);
    } else {
        mWorld.removeCollisionObject(record->object);
    }
    mContacts.forget(id);
    mColliders.remove(id);
}

Pose BulletWorld::pose(const ColliderRecord& collider) const {
    return toPose(collider.object->getWorldTransform());
}

void BulletWorld::setFriction(ColliderRecord& collider, float friction) { collider.object->setFriction(friction); }

void BulletWorld::setRestitution(ColliderRecord& collider, float restitution) {
    collider.object->setRestitution(restitution);
}

void BulletWorld::setRollingFriction(ColliderRecord& collider, float rollingFriction) {
    collider.object->setRollingFriction(rollingFriction);
}

void BulletWorld::setColliderPose(ColliderRecord& collider, const Pose& pose) {
    collider.object->setWorldTransform(toBt(pose));
    markDirty(collider);
}

void BulletWorld::setTrigger(ColliderRecord& collider, bool trigger) {
    if (collider.isTrigger == trigger) return;
    collider.isTrigger = trigger;
    setFlag(*collider.object, btCollisionObject::CF_NO_CONTACT_RESPONSE, trigger);
    refilter(*collider.object);
}

void BulletWorld::setEnabled(ColliderRecord& collider, bool enabled) {
    if (collider.enabled == enabled) return;
    collider.enabled = enabled;
    if (!enabled) mContacts.forget(collider.id);
    refilter(*collider.object);
}

void BulletWorld::setLayer(ColliderRecord& collider, int layer) {
    if (collider.layer == layer) return;
    collider.layer = layer;
    refilter(*collider.object);
}

// --- simulation

bool BulletWorld::shouldPair(const btCollisionObject& a, const btCollisionObject& b) const {
    const ColliderRecord* colliderA = mColliders.atIndex(a.getUserIndex());
    const ColliderRecord* colliderB = mColliders.atIndex(b.getUserIndex());
    if (!colliderA || !colliderB || !colliderA->enabled || !colliderB->enabled) return false;
    if (!mLayers.collides(colliderA->layer, colliderB->layer)) return false;
    const BodyRecord* bodyA = bodyAt(a.getUserIndex2());
    const BodyRecord* bodyB = bodyAt(b.getUserIndex2());
    // Only pairs that can raise an event or move something: a trigger needs a
    // body on one side, a collision a dynamic body.
    if (colliderA->isTrigger || colliderB->isTrigger) return bodyA || bodyB;
    return (bodyA && !bodyA->kinematic) || (bodyB && !bodyB->kinematic);
}

void BulletWorld::refilter(btCollisionObject& object) {
    mWorld.refreshBroadphaseProxy(&object);
    mWorld.updateSingleAabb(&object);  // the fresh proxy lacks the contact margin
}

void BulletWorld::setLayerCollision(int a, int b, bool collide) {
    if (mLayers.collides(a, b) == collide) return;
    mLayers.set(a, b, collide);
    mColliders.forEach([&](ColliderRecord& collider) {
        if (collider.layer == a || collider.layer == b) refilter(*collider.object);
    });
}

glm::vec3 BulletWorld::gravity() const { return toGlm(mWorld.getGravity()); }

void BulletWorld::setGravity(glm::vec3 gravity) { mWorld.setGravity(toBt(gravity)); }

void BulletWorld::markDirty(BodyRecord& body) {
    if (body.poseDirty) return;
    body.poseDirty = true;
    mDirtyBodies.push_back(body.id);
}

void BulletWorld::markDirty(ColliderRecord& collider) {
    if (collider.poseDirty) return;
    collider.poseDirty = true;
    mDirtyColliders.push_back(collider.id);
}

void BulletWorld::flushPoses(bool beforeStep) {
    for (BodyId id : mDirtyBodies) {
        if (BodyRecord* body = mBodies.get(id)) {
            // Bodies never sleep, so the step refreshes their bounds itself.
            if (!beforeStep) mWorld.updateSingleAabb(body->body.get());
            body->poseDirty = false;
        }
    }
    for (ColliderId id : mDirtyColliders) {
        if (ColliderRecord* collider = mColliders.get(id)) {
            mWorld.updateSingleAabb(collider->object);
            collider->poseDirty = false;
        }
    }
    mDirtyBodies.clear();
    mDirtyColliders.clear();
}

const std::vector<ContactEvent>& BulletWorld::step(float dt) {
    flushPoses(true);
    applyDrag(dt);
    mWorld.stepSimulation(dt, 1, dt);
    collectContacts();
    return mContacts.finishStep();
}

void BulletWorld::applyDrag(float dt) {
    mBodies.forEach([dt](BodyRecord& body) {
        if (body.kinematic) return;
        btRigidBody& rigid = *body.body;
        rigid.setLinearVelocity(rigid.getLinearVelocity() / (btScalar(1) + body.drag * dt));
        btVector3 spin = rigid.getAngularVelocity() / (btScalar(1) + body.angularDrag * dt);
        const btScalar speed = spin.length();
        if (speed > body.maxAngularVelocity) spin *= body.maxAngularVelocity / speed;
        rigid.setAngularVelocity(spin);
    });
}

void BulletWorld::collectContacts() {
    mContacts.beginStep();
    const int manifolds = mDispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *mDispatcher.getManifoldByIndexInternal(i);
        const int count = std::min(manifold.getNumContacts(), kMaxContactPoints);
        const ColliderRecord* first = mColliders.atIndex(manifold.getBody0()->getUserIndex());
        const ColliderRecord* second = mColliders.atIndex(manifold.getBody1()->getUserIndex());
        if (count == 0 || !first || !second) continue;

        TouchingPair pair;
        pair.kind = first->isTrigger || second->isTrigger ? ContactKind::Trigger : ContactKind::Collision;
        // Bullet keeps points up to its margin (about 2 cm) before touching;
        // a pair lives only while its closest points are this close.
        const btScalar reach = pair.kind == ContactKind::Trigger ? btScalar(0) : kTouchDistance;
        PairSide sideFirst{first->id, first->owner, first->body, {}};
        PairSide sideSecond{second->id, second->owner, second->body, {}};
        for (int k = 0; k < count; ++k) {
            const btManifoldPoint& point = manifold.getContactPoint(k);
            if (point.getDistance() > reach) continue;
            // Bullet's normal points from body 1 toward body 0.
            const glm::vec3 normal = toGlm(point.m_normalWorldOnB);
            const int n = pair.contactCount++;
            sideFirst.contacts[n] = {toGlm(point.getPositionWorldOnB()), normal, point.getDistance()};
            sideSecond.contacts[n] = {toGlm(point.getPositionWorldOnA()), -normal, point.getDistance()};
        }
        if (pair.contactCount == 0) continue;
        const bool inOrder = first->id < second->id;
        pair.a = inOrder ? sideFirst : sideSecond;
        pair.b = inOrder ? sideSecond : sideFirst;
        mContacts.add(pair);
    }
}

// --- queries

std::optional<RaycastHit> BulletWorld::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                               LayerMask mask, QueryTriggers triggers) {
    flushPoses(false);
    const QueryFilter filter{*this, mask, triggers};
    const RaySegment ray{toBt(origin), toBt(origin + direction * maxDistance), maxDistance};
    ClosestRayCallback callback(filter, ray);
    mWorld.rayTest(ray.from, ray.to, callback);
    return callback.hit;
}

std::size_t BulletWorld::raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                    LayerMask mask, std::span<RaycastHit> buffer,
                                    QueryTriggers triggers) {
    flushPoses(false);
    const QueryFilter filter{*this, mask, triggers};
    const RaySegment ray{toBt(origin), toBt(origin + direction * maxDistance), maxDistance};
    NearestRaysCallback callback(filter, ray, buffer);
    mWorld.rayTest(ray.from, ray.to, callback);
    return callback.count;
}

std::optional<RaycastHit> BulletWorld::sphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                                  float maxDistance, LayerMask mask,
                                                  QueryTriggers triggers) {
    // Touching within a millimetre counts as overlapping at the start.
    constexpr float kStartSkin = 0.001f;
    const std::vector<ColliderId> ignored = overlapSphere(origin, radius + kStartSkin, mask, triggers);
    const QueryFilter filter{*this, mask, triggers};
    ClosestSweepCallback callback(filter, maxDistance, ignored);
    const btSphereShape sphere(radius);
    const btQuaternion identity = btQuaternion::getIdentity();
    mWorld.convexSweepTest(&sphere, btTransform(identity, toBt(origin)),
                           btTransform(identity, toBt(origin + direction * maxDistance)), callback);
    return callback.hit;
}

std::vector<ColliderId> BulletWorld::overlapSphere(glm::vec3 centre, float radius, LayerMask mask,
                                                   QueryTriggers triggers) {
    flushPoses(false);
    const QueryFilter filter{*this, mask, triggers};
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(centre)));
    OverlapCallback callback(filter, probe);
    mWorld.contactTest(&probe, callback);
    std::vector<ColliderId>& found = callback.found;
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return std::move(found);
}

}  // namespace engine::detail
