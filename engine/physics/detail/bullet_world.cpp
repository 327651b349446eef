/*
 * Keeps the game's bodies and colliders in a Bullet world, steps it and answers queries. Records
 * in mBodies and mColliders own the Bullet objects and are reached by id; user indices on those
 * objects lead back from a contact to the records. rebuildShape merges a body's enabled solids
 * into one shape, while triggers and static colliders have objects of their own. setBodyPose and
 * setColliderPose mark records dirty, and flushPoses refreshes their bounds before a step or
 * query. step() applies drag, simulates, lets triggers follow their bodies and gathers contacts.
 */
#include "engine/physics/detail/bullet_world.h"

#include <algorithm>
#include <string>

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/base/log.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/query_callbacks.h"
#include "engine/physics/detail/shape_builder.h"

namespace engine::detail {

namespace {

// Materials combine by averaging, not by Bullet's product.
btScalar averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    // Friction 0.6 against 0.2 gives 0.4, where the product would give 0.12.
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

// What a solid weighs in its body's mass and centre; a mesh, kinematic only, nothing.
btScalar volume(const ColliderRecord& collider) {
    switch (collider.shape->getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
        const btScalar r = static_cast<const btSphereShape&>(*collider.shape).getRadius();
        return btScalar(4.0 / 3.0 * SIMD_PI) * r * r * r;
    }
    case BOX_SHAPE_PROXYTYPE: {
        // Bullet stores a box's extents reduced by its margin, and this call adds the margin back.
        // Half extents of 0.5 give 8 × 0.125 = 1 cubic metre.
        const btVector3 half = static_cast<const btBoxShape&>(*collider.shape).getHalfExtentsWithMargin();
        return btScalar(8) * half.x() * half.y() * half.z();
    }
    default:
        return 0.0f;
    }
}

// The transform moved by `offset` along its own axes; cheaper than a product
// with a translation, and set on every move of a kinematic body.
btTransform shifted(const btTransform& transform, const btVector3& offset) {
    // Turning the offset by the basis takes it from local to world axes: after a quarter turn
    // about z, an offset of (1, 0, 0) moves the origin by (0, 1, 0).
    return btTransform(transform.getBasis(), transform.getOrigin() + transform.getBasis() * offset);
}

void setFlag(btCollisionObject& object, int flag, bool on) {
    const int flags = object.getCollisionFlags();
    object.setCollisionFlags(on ? flags | flag : flags & ~flag);
}

}  // namespace

// Lets Bullet ask shouldPair before it stores an overlapping pair. Pairs already stored are not
// asked about again, so a change of layer, trigger state or motion type needs refilter to take
// effect.
class BulletWorld::PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const BulletWorld& world) : mWorld(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        // Bullet's collision world puts the collision object into its proxy's client pointer,
        // which is what makes these casts valid.
        return mWorld.shouldPair(*static_cast<const btCollisionObject*>(a->m_clientObject),
                                 *static_cast<const btCollisionObject*>(b->m_clientObject));
    }

private:
    const BulletWorld& mWorld;
};

BulletWorld::BulletWorld() : mPairFilter(std::make_unique<PairFilter>(*this)) {
    // These hooks are globals in Bullet, so they hold for every Bullet world in the process.
    gCalculateCombinedFrictionCallback = averageFriction;
    gCalculateCombinedRestitutionCallback = averageRestitution;
    gCalculateCombinedRollingFrictionCallback = averageRollingFriction;
    // Bullet keeps a raw pointer; mPairFilter owns the filter and has to live as long as the
    // broadphase may call it.
    mBroadphase.getOverlappingPairCache()->setOverlapFilterCallback(mPairFilter.get());
    // Moved bodies find their pairs in one pass over the trees each step, and a
    // moved leaf goes back in below where its removal stopped changing the tree:
    // a crowd of movers then costs in proportion to its size, where a query and
    // a reinsertion from the root for each body do not.
    mBroadphase.m_deferedcollide = true;
    mBroadphase.m_sets[0].m_lkhd = 0;
    mOverlapIds.reserve(64);
    mWorld.setGravity(btVector3(0.0f, -9.81f, 0.0f));
}

BulletWorld::~BulletWorld() {
    // The Bullet world must not outlive the objects it lists, nor see them freed first.
    mBodies.forEach([this](BodyRecord& body) { mWorld.removeRigidBody(body.body.get()); });
    mColliders.forEach([this](ColliderRecord& collider) {
        // A solid on a body has no object of its own and left the world together with its body.
        if (collider.ownObject) mWorld.removeCollisionObject(collider.ownObject.get());
    });
}

// --- bodies

BodyRecord* BulletWorld::body(BodyId id, const char* action) {
    BodyRecord* record = mBodies.get(id);
    // Meant for ids that come from a caller. Where a miss is normal, as with the empty body id of
    // a static collider, the code asks mBodies.get and logs nothing.
    if (!record) logUnknown("body", action);
    return record;
}

const BodyRecord* BulletWorld::body(BodyId id, const char* action) const {
    // Shares the lookup and its logging; the other overload changes no member, so dropping const
    // here has no effect on the world.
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
    // Starts on the empty shape with no inertia; solids that join later bring both through
    // rebuildShape.
    btRigidBody::btRigidBodyConstructionInfo info(def.mass, nullptr, &mEmptyShape);
    info.m_startWorldTransform = toBt(Pose{def.position, def.rotation});
    record.body = std::make_unique<btRigidBody>(info);
    const BodyId id = mBodies.add(std::move(record));

    // The record was moved into the store, so the pointers and flags below must be set on the
    // stored one, and its id is known only now.
    BodyRecord& body = *mBodies.get(id);
    body.id = id;
    // Marks the object as no collider's own, so colliderAt goes on to the body named by user index
    // 2.
    body.body->setUserIndex(-1);
    body.body->setUserIndex2(static_cast<int>(id.index));
    // A sleeping body would ignore a new velocity or force until something woke it. flushPoses
    // also counts on bodies staying awake.
    body.body->forceActivationState(DISABLE_DEACTIVATION);
    // The order matters: applyMotionType clears a kinematic body's velocities, and
    // setAngularVelocity multiplies by the factor that setRotationFrozen sets.
    applyMotionType(body);
    setRotationFrozen(body, def.freezeRotation);
    setVelocity(body, def.velocity);
    setAngularVelocity(body, def.angularVelocity);
    // Comes after the flags are settled, because Bullet reads them here to choose the collision
    // group and to decide whether the body gets gravity.
    mWorld.addRigidBody(body.body.get());
    return id;
}

void BulletWorld::destroyBody(BodyId id) {
    BodyRecord* record = body(id, "destroyBody");
    if (!record) return;
    // Walks a copy, since destroyCollider erases the id from the list itself. The body goes after
    // its colliders because they still look it up as their carrier.
    for (ColliderId trigger : std::vector<ColliderId>(record->triggers)) destroyCollider(trigger);
    for (ColliderId solid : std::vector<ColliderId>(record->solids)) destroyCollider(solid);
    mWorld.removeRigidBody(record->body.get());
    mBodies.remove(id);
}

void BulletWorld::applyMotionType(BodyRecord& body) {
    btRigidBody& rigid = *body.body;
    // setMassProps sets or clears the static flag according to the mass, so the flags worked out
    // here are written after it in both branches.
    const int flags = rigid.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT |
                                                    btCollisionObject::CF_KINEMATIC_OBJECT);
    if (body.kinematic) {
        // Infinite mass for the solver; setMassProps(0) marks it static, which it is not.
        rigid.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
        rigid.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    } else {
        rigid.setMassProps(body.mass, inertia(body));
        rigid.setCollisionFlags(flags);
        rigid.setGravity(mWorld.getGravity());  // Bullet keeps it as a force, scaled by the old mass
    }
    // setMassProps changes the inertia in local axes only; this brings the world-space tensor used
    // by the solver up to date.
    rigid.updateInertiaTensor();
}

// The mass is shared by volume; each child adds its own inertia turned into
// the body's axes and moved to the centre of mass. Cross terms are dropped:
// our compounds are a few shapes near the centre.
btVector3 BulletWorld::inertia(const BodyRecord& body) const {
    // Without children the sum stays zero, which Bullet turns into a zero inverse inertia: no
    // torque can spin the body.
    btVector3 sum(0.0f, 0.0f, 0.0f);
    btScalar totalVolume = 0.0f;
    for (ColliderId id : body.children) totalVolume += volume(*mColliders.get(id));
    for (ColliderId id : body.children) {
        const ColliderRecord& child = *mColliders.get(id);
        // Volumes 1 and 3 on a 2 kg body get 0.5 kg and 1.5 kg. When nothing has volume, the
        // children share evenly and the division by zero is avoided.
        const btScalar share = totalVolume > 0.0f ? volume(child) / totalVolume
                                                  : btScalar(1) / btScalar(body.children.size());
        const btScalar mass = body.mass * share;
        btVector3 own(0.0f, 0.0f, 0.0f);
        child.shape->calculateLocalInertia(mass, own);
        const btMatrix3x3& turn = child.childOffset.getBasis();
        // R × diag(own) × Rᵀ, the child's inertia seen along the body's axes; scaled() multiplies
        // the columns.
        const btMatrix3x3 turned = turn.scaled(own) * turn.transpose();
        const btVector3& d = child.childOffset.getOrigin();
        const btScalar d2 = d.length2();
        // The parallel axis theorem: 1 kg at (2, 0, 0) adds nothing about x and 4 about both y and
        // z.
        sum += btVector3(turned[0][0] + mass * (d2 - d.x() * d.x()), turned[1][1] + mass * (d2 - d.y() * d.y()),
                         turned[2][2] + mass * (d2 - d.z() * d.z()));
    }
    return sum;
}

// Bullet holds the centre of mass; the body's frame is where the game put it.
btTransform BulletWorld::frame(const BodyRecord& body) const { return shifted(body.body->getWorldTransform(), -body.centre); }

// With the centre of mass at (1, 0, 0) in the frame of an unturned body, a Bullet origin of (5, 0,
// 0) reads as (4, 0, 0).
Pose BulletWorld::pose(const BodyRecord& body) const { return toPose(frame(body)); }

glm::vec3 BulletWorld::velocity(const BodyRecord& body) const { return toGlm(body.body->getLinearVelocity()); }

glm::vec3 BulletWorld::angularVelocity(const BodyRecord& body) const {
    return toGlm(body.body->getAngularVelocity());
}

// The zero angular factor is itself the record of the freeze; BodyRecord holds no flag for it.
bool BulletWorld::isRotationFrozen(const BodyRecord& body) const { return body.body->getAngularFactor().isZero(); }

void BulletWorld::setBodyPose(BodyRecord& body, const Pose& pose) {
    // The reverse of frame(): from the place the game gave to the centre of mass that Bullet
    // holds.
    const btTransform transform = shifted(toBt(pose), body.centre);
    body.body->setWorldTransform(transform);
    // A kinematic body keeps its last pose here, so the step sees how fast it moved.
    if (!body.kinematic) body.body->setInterpolationWorldTransform(transform);
    // The triggers and their bounds move at once, while the body's own bounds wait for flushPoses.
    followBody(body);
    markDirty(body);
}

void BulletWorld::setKinematic(BodyRecord& body, bool kinematic) {
    if (body.kinematic == kinematic) return;
    // Disabled meshes count as well, because setEnabled would later bring them back without this
    // check.
    const bool carriesMesh = std::any_of(body.solids.begin(), body.solids.end(),
                                         [this](ColliderId id) { return mColliders.get(id)->isMesh; });
    if (!kinematic && carriesMesh) {
        Log::error("[PhysicsWorld] setKinematic: a body with a mesh collider must stay kinematic");
        return;
    }
    body.kinematic = kinematic;
    // Makes the previous pose equal to the current one; a body turning kinematic would otherwise
    // have its first velocity measured from an older pose.
    body.body->setInterpolationWorldTransform(body.body->getWorldTransform());
    applyMotionType(body);
    // pairs() depends on the motion type, so the stored pairs are dropped and looked for again.
    refilter(*body.body);
}

void BulletWorld::setMass(BodyRecord& body, float mass) {
    // On a kinematic body the value is only remembered; applyMotionType keeps Bullet's mass at
    // zero until the body turns dynamic.
    body.mass = mass;
    applyMotionType(body);
}

void BulletWorld::setRotationFrozen(BodyRecord& body, bool frozen) {
    body.body->setAngularFactor(frozen ? 0.0f : 1.0f);
    // The factor stops new spin only, so spin the body already has must be cleared here.
    if (frozen) body.body->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
}

void BulletWorld::setVelocity(BodyRecord& body, glm::vec3 velocity) {
    // Ignored for a kinematic body, whose velocity follows from the poses it is given.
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
    // Forces add up until the next step uses and clears them; the impulse and velocity modes
    // change the velocity at once.
    case ForceMode::Force: rigid.applyCentralForce(toBt(force)); break;
    // Bullet divides by the mass again, so the result is the same for any mass: 3 m/s² on 2 kg
    // goes in as 6 N.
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

const ColliderRecord* BulletWorld::colliderAt(const btCollisionObject& object, int part, int index) const {
    // Comes first because a trigger on a body carries both user indices and must not resolve to
    // one of the body's solids.
    if (const ColliderRecord* own = mColliders.atIndex(object.getUserIndex())) return own;
    const BodyRecord* carrier = bodyAt(object.getUserIndex2());
    if (!carrier || carrier->children.empty()) return nullptr;
    // A lone child needs no part or index, whatever kind of shape it is.
    if (carrier->children.size() == 1) return mColliders.get(carrier->children.front());
    // A compound names its child by index; a mesh child puts its triangle there instead.
    if (part == -1 && index >= 0 && static_cast<std::size_t>(index) < carrier->children.size()) {
        return mColliders.get(carrier->children[static_cast<std::size_t>(index)]);
    }
    // The index is not a child's number here, so the body's first mesh child is the answer.
    for (ColliderId id : carrier->children) {
        if (const ColliderRecord* child = mColliders.get(id); child->isMesh) return child;
    }
    return nullptr;
}

void BulletWorld::makeOwnObject(ColliderRecord& collider, const btTransform& transform, int flags) {
    collider.ownObject = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *collider.ownObject;
    // Shape and transform are set before the object is added, because Bullet works out its first
    // bounds from them.
    object.setCollisionShape(collider.shape.get());
    object.setWorldTransform(transform);
    object.setCollisionFlags(flags);
    object.setUserIndex(static_cast<int>(collider.id.index));
    collider.object = &object;
    // An own object sits exactly at the collider's pose, so there is no child number and the
    // offset that pose() applies is the identity.
    collider.child = -1;
    collider.childOffset = btTransform::getIdentity();
    applyMaterial(collider);
    mWorld.addCollisionObject(&object);
    // Bullet adds it without the contact margin, and a sleeping object never gets it later.
    mWorld.updateSingleAabb(&object);
}

ColliderId BulletWorld::createCollider(BodyId bodyId, const ColliderDef& def) {
    BodyRecord* carrier = nullptr;
    if (bodyId) {
        carrier = body(bodyId, "createCollider");
        // A body id that leads nowhere fails the call with an empty id; a static collider results
        // only when no body was given.
        if (!carrier) return {};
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
    record.friction = def.friction;
    record.restitution = def.restitution;
    record.rollingFriction = def.rollingFriction;
    record.local = {def.position, def.rotation};
    buildShape(def.shape, record);
    const ColliderId id = mColliders.add(std::move(record));

    ColliderRecord& collider = *mColliders.get(id);
    collider.id = id;
    if (carrier) {
        placeOnBody(*carrier, collider);
    } else {
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (def.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        makeOwnObject(collider, toBt(collider.local), flags);
        // The step passes over sleeping objects when it refreshes bounds, so a static collider
        // that moves depends on flushPoses.
        collider.ownObject->setActivationState(ISLAND_SLEEPING);
    }
    return id;
}

// A solid joins the body's compound; a trigger gets an object of its own
// that follows the body, so that it never pushes anything.
void BulletWorld::placeOnBody(BodyRecord& body, ColliderRecord& collider) {
    if (collider.isTrigger) {
        makeOwnObject(collider, frame(body) * toBt(collider.local),
                      btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        collider.ownObject->setUserIndex2(static_cast<int>(body.id.index));
        // Bullet skips a pair when both objects are inactive; staying awake lets this trigger meet
        // the sleeping static colliders.
        collider.ownObject->forceActivationState(DISABLE_DEACTIVATION);
        body.triggers.push_back(collider.id);
        refilter(*collider.ownObject);
    } else {
        // A solid borrows the body's object and leaves ownObject empty, which is how the other
        // methods tell it from a trigger. It must be in the list before rebuildShape gathers the
        // children.
        collider.object = body.body.get();
        body.solids.push_back(collider.id);
        rebuildShape(body);
    }
}

void BulletWorld::takeOffBody(BodyRecord& body, ColliderRecord& collider) {
    if (collider.ownObject) {
        std::erase(body.triggers, collider.id);
        // Bullet holds a raw pointer, so the object leaves the world before it is freed.
        mWorld.removeCollisionObject(collider.ownObject.get());
        collider.ownObject.reset();
    } else {
        // Erased first, because rebuildShape takes the children from this list.
        std::erase(body.solids, collider.id);
        rebuildShape(body);
    }
    // Null means the collider is placed nowhere; setMaterial and setLayerCollision test for it
    // before they touch the object.
    collider.object = nullptr;
}

void BulletWorld::rebuildShape(BodyRecord& body) {
    // Read before the centre changes: the frame has to stay where the game put it while Bullet's
    // origin moves to the new centre of mass.
    const btTransform bodyFrame = frame(body);
    body.children.clear();
    btVector3 weighted(0.0f, 0.0f, 0.0f);
    btScalar totalVolume = 0.0f;
    for (ColliderId id : body.solids) {
        ColliderRecord& solid = *mColliders.get(id);
        // Stays -1 for a disabled solid, which tells setPoseOnBody and applyMaterial that it has
        // no part in the shape.
        solid.child = -1;
        if (!solid.enabled) continue;
        body.children.push_back(id);
        weighted += toBt(solid.local.position) * volume(solid);
        totalVolume += volume(solid);
    }
    // Volume 1 at x = 0 and volume 3 at x = 4 put the centre at 12 / 4 = 3. With no volume, as
    // with meshes alone, the first child's place serves, and with no children the frame's origin.
    body.centre = totalVolume > 0.0f ? weighted / totalVolume
                  : body.children.empty() ? btVector3(0.0f, 0.0f, 0.0f)
                                          : toBt(mColliders.get(body.children.front())->local.position);

    // Kept until Bullet has let go of the old shape's pairs.
    std::unique_ptr<btCompoundShape> oldCompound = std::move(body.compound);
    btCollisionShape* shape = &mEmptyShape;
    // A second pass, since the offsets need the finished centre. The child number must equal the
    // place in `children`, which is also the order in the compound.
    for (std::size_t i = 0; i < body.children.size(); ++i) {
        ColliderRecord& child = *mColliders.get(body.children[i]);
        child.child = static_cast<int>(i);
        child.childOffset = btTransform(toBt(child.local.rotation), toBt(child.local.position) - body.centre);
    }
    // A lone child lies on the centre of mass by the sum above, so only a rotation of its own
    // still calls for a compound.
    const bool single = body.children.size() == 1 &&
                        mColliders.get(body.children.front())->childOffset.getBasis() == btMatrix3x3::getIdentity();
    if (single) {
        // One shape at the centre needs no compound, which saves Bullet a level per pair.
        ColliderRecord& only = *mColliders.get(body.children.front());
        // Clears the rounding that weighting by volume may leave, so that pose() agrees with the
        // shape handed to Bullet.
        only.childOffset = btTransform::getIdentity();
        shape = only.shape.get();
    } else if (!body.children.empty()) {
        // The false leaves out the compound's inner bounding tree, which pays off only with many
        // children.
        body.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(body.children.size()));
        for (ColliderId id : body.children) {
            const ColliderRecord& child = *mColliders.get(id);
            // The compound points to the child shapes without owning them; the collider records
            // keep them alive.
            body.compound->addChildShape(child.childOffset, child.shape.get());
        }
        shape = body.compound.get();
    }

    btRigidBody& rigid = *body.body;
    rigid.setCollisionShape(shape);
    const btTransform placed = shifted(bodyFrame, body.centre);
    rigid.setWorldTransform(placed);
    // The previous pose shifts along with the origin, or a kinematic body would seem to have moved
    // by the change of centre.
    rigid.setInterpolationWorldTransform(placed);
    // Another collider may have become the first child, and its material stands for the whole
    // body.
    if (!body.children.empty()) applyMaterial(*mColliders.get(body.children.front()));
    // The inertia depends on the children and offsets set above, so it is worked out again here.
    applyMotionType(body);
    // Drops the pairs that knew the old shape and gives the new one its bounds; oldCompound is
    // freed only when the function returns.
    refilter(rigid);
}

void BulletWorld::followBody(const BodyRecord& body) {
    if (body.triggers.empty()) return;
    const btTransform bodyFrame = frame(body);
    for (ColliderId id : body.triggers) placeTrigger(bodyFrame, *mColliders.get(id));
}

void BulletWorld::placeTrigger(const btTransform& bodyFrame, ColliderRecord& trigger) {
    // The bounds are refreshed right here, so a trigger that follows its body needs no entry in
    // the dirty list.
    trigger.ownObject->setWorldTransform(bodyFrame * toBt(trigger.local));
    mWorld.updateSingleAabb(trigger.ownObject.get());
}

// The shape moves in place, so Bullet keeps the pairs and the points it
// knows; the centre of mass stays where the colliders' joining put it.
void BulletWorld::setPoseOnBody(ColliderRecord& collider, const Pose& local) {
    // Expects a collider that rides on a body; a static one is moved by setColliderPose.
    BodyRecord& body = *mBodies.get(collider.body);
    collider.local = local;
    if (collider.ownObject) {
        placeTrigger(frame(body), collider);
        return;
    }
    if (collider.child < 0) return;  // disabled: it takes its new place when enabled
    if (!body.compound) {
        rebuildShape(body);  // the one shape sat on the centre of mass
        return;
    }
    collider.childOffset = btTransform(toBt(local.rotation), toBt(local.position) - body.centre);
    body.compound->updateChildTransform(collider.child, collider.childOffset);
    // The mass is the same and only an offset changed, so new inertia is enough and the rest of
    // applyMotionType is not needed.
    if (!body.kinematic) {
        body.body->setMassProps(body.mass, inertia(body));
        body.body->updateInertiaTensor();
    }
    mWorld.updateSingleAabb(body.body.get());
}

void BulletWorld::destroyCollider(ColliderId id) {
    ColliderRecord* record = collider(id, "destroyCollider");
    if (!record) return;
    // A static collider's empty body id finds nothing, which leads to the else branch.
    if (BodyRecord* carrier = mBodies.get(record->body)) {
        takeOffBody(*carrier, *record);
    } else {
        mWorld.removeCollisionObject(record->object);
    }
    mContacts.forget(id);
    mColliders.remove(id);
}

Pose BulletWorld::pose(const ColliderRecord& collider) const {
    // For a solid the object is the whole body, so the child's offset goes on top; for an own
    // object the offset is the identity.
    return toPose(collider.object->getWorldTransform() * collider.childOffset);
}

// A body's solids share one Bullet object, which takes the first one's material.
void BulletWorld::applyMaterial(const ColliderRecord& collider) {
    // Leaves out solids other than the first child, including a disabled one, whose child number
    // is -1.
    if (!collider.ownObject && collider.child != 0) return;
    collider.object->setFriction(collider.friction);
    collider.object->setRestitution(collider.restitution);
    collider.object->setRollingFriction(collider.rollingFriction);
}

void BulletWorld::setMaterial(ColliderRecord& collider, float friction, float restitution, float rollingFriction) {
    collider.friction = friction;
    collider.restitution = restitution;
    collider.rollingFriction = rollingFriction;
    if (collider.object) applyMaterial(collider);
}

void BulletWorld::setColliderPose(ColliderRecord& collider, const Pose& pose) {
    // For a static collider, where `local` is the world pose; a solid's object is its body's,
    // which this would move instead.
    collider.local = pose;
    collider.object->setWorldTransform(toBt(pose));
    markDirty(collider);
}

void BulletWorld::setTrigger(ColliderRecord& collider, bool trigger) {
    if (collider.isTrigger == trigger) return;
    if (BodyRecord* carrier = mBodies.get(collider.body)) {
        // Taken off as the old kind and put back as the new one, since placeOnBody chooses the
        // list and the object by isTrigger.
        takeOffBody(*carrier, collider);
        collider.isTrigger = trigger;
        placeOnBody(*carrier, collider);
        return;
    }
    collider.isTrigger = trigger;
    setFlag(*collider.object, btCollisionObject::CF_NO_CONTACT_RESPONSE, trigger);
    // pairs() treats a trigger differently: a kinematic body meets a static trigger but not a
    // static solid.
    refilter(*collider.object);
}

void BulletWorld::setEnabled(ColliderRecord& collider, bool enabled) {
    if (collider.enabled == enabled) return;
    collider.enabled = enabled;
    if (!enabled) mContacts.forget(collider.id);
    BodyRecord* carrier = mBodies.get(collider.body);
    if (carrier && !collider.ownObject) {
        rebuildShape(*carrier);  // a disabled solid leaves the compound
    } else {
        // An own object stays in the world while disabled; pairs() then refuses its pairs, and
        // enabling it brings them back.
        refilter(*collider.object);
    }
}

void BulletWorld::setLayer(ColliderRecord& collider, int layer) {
    if (collider.layer == layer) return;
    collider.layer = layer;
    // For a solid this is the body's object, so the pairs of the whole body are looked for again.
    refilter(*collider.object);
}

// --- simulation

bool BulletWorld::pairs(const ColliderRecord& a, const ColliderRecord& b) const {
    if (!a.enabled || !b.enabled || !mLayers.collides(a.layer, b.layer)) return false;
    const BodyRecord* bodyA = mBodies.get(a.body);
    const BodyRecord* bodyB = mBodies.get(b.body);
    if (bodyA && bodyA == bodyB) return false;  // one body's colliders never meet each other
    // Only pairs that can raise an event or move something: a trigger needs a
    // body on one side, a collision a dynamic body.
    if (a.isTrigger || b.isTrigger) return bodyA || bodyB;
    // Two kinematic bodies, or a kinematic one and a static collider, cannot push each other, so
    // Bullet is spared the pair.
    return (bodyA && !bodyA->kinematic) || (bodyB && !bodyB->kinematic);
}

bool BulletWorld::shouldPair(const btCollisionObject& a, const btCollisionObject& b) const {
    // Bullet pairs whole objects, so one permitted combination of their colliders is enough to
    // keep the pair. collectContacts asks pairs() again for each point to leave out the others.
    return anyCollider(a, [&](const ColliderRecord& colliderA) {
        return anyCollider(b, [&](const ColliderRecord& colliderB) { return pairs(colliderA, colliderB); });
    });
}

void BulletWorld::refilter(btCollisionObject& object) {
    // Remaking the proxy drops the object's stored pairs, so the filter is asked afresh.
    mWorld.refreshBroadphaseProxy(&object);
    mWorld.updateSingleAabb(&object);  // the fresh proxy lacks the contact margin
}

void BulletWorld::setLayerCollision(int a, int b, bool collide) {
    if (mLayers.collides(a, b) == collide) return;
    mLayers.set(a, b, collide);
    mColliders.forEach([&](ColliderRecord& collider) {
        // The object is null for a collider that is placed nowhere. A body with several solids on
        // these layers is refiltered once for each of them.
        if (collider.object && (collider.layer == a || collider.layer == b)) refilter(*collider.object);
    });
}

glm::vec3 BulletWorld::gravity() const { return toGlm(mWorld.getGravity()); }

// Bullet passes the new value on to the awake bodies in the world, and ours do not sleep.
void BulletWorld::setGravity(glm::vec3 gravity) { mWorld.setGravity(toBt(gravity)); }

void BulletWorld::markDirty(BodyRecord& body) {
    // The flag keeps an id in the list once, however often the body moves between two flushes.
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
        // A body destroyed after it was marked is no longer found and is passed over.
        if (BodyRecord* body = mBodies.get(id)) {
            // Bodies never sleep, so the step refreshes their bounds itself.
            if (!beforeStep) mWorld.updateSingleAabb(body->body.get());
            body->poseDirty = false;
        }
    }
    for (ColliderId id : mDirtyColliders) {
        if (ColliderRecord* collider = mColliders.get(id)) {
            // Static colliders sleep, so unlike bodies they are refreshed here even when a step
            // follows.
            mWorld.updateSingleAabb(collider->object);
            collider->poseDirty = false;
        }
    }
    mDirtyBodies.clear();
    mDirtyColliders.clear();
}

const std::vector<ContactEvent>& BulletWorld::step(float dt) {
    // Bounds come first so that the step sees moved static colliders. Drag comes before the
    // simulation, so the spin limit holds as the step begins.
    flushPoses(true);
    applyDrag(dt);
    // At most one substep, exactly dt long, so one call moves the world by one fixed step with
    // nothing interpolated.
    mWorld.stepSimulation(dt, 1, dt);
    mBodies.forEach([this](const BodyRecord& body) {
        // A kinematic body took its triggers along in setBodyPose; a dynamic one has only now been
        // moved by Bullet.
        if (!body.kinematic) followBody(body);
    });
    collectContacts();
    return mContacts.finishStep();
}

void BulletWorld::applyDrag(float dt) {
    mBodies.forEach([dt](BodyRecord& body) {
        if (body.kinematic) return;
        btRigidBody& rigid = *body.body;
        // Drag 0.5 at dt 0.02 divides by 1.01. However large the drag, dividing does not turn the
        // velocity round, as multiplying by 1 - drag × dt could.
        rigid.setLinearVelocity(rigid.getLinearVelocity() / (btScalar(1) + body.drag * dt));
        btVector3 spin = rigid.getAngularVelocity() / (btScalar(1) + body.angularDrag * dt);
        const btScalar speed = spin.length();
        // Scales the whole vector, which keeps the axis: 14 rad/s under a limit of 7 is halved.
        if (speed > body.maxAngularVelocity) spin *= body.maxAngularVelocity / speed;
        rigid.setAngularVelocity(spin);
    });
}

void BulletWorld::collectContacts() {
    mContacts.beginStep();
    const int manifolds = mDispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *mDispatcher.getManifoldByIndexInternal(i);
        // This cap, together with a pair search that starts at firstOfManifold, keeps contactCount
        // within the fixed contact arrays.
        const int count = std::min(manifold.getNumContacts(), kMaxContactPoints);
        // A compound's points may belong to several of its colliders: one pair each.
        const std::size_t firstOfManifold = mContacts.added();
        for (int k = 0; k < count; ++k) {
            const btManifoldPoint& point = manifold.getContactPoint(k);
            const ColliderRecord* first = colliderAt(*manifold.getBody0(), point.m_partId0, point.m_index0);
            const ColliderRecord* second = colliderAt(*manifold.getBody1(), point.m_partId1, point.m_index1);
            // The broadphase admitted the two objects as wholes; here colliders that may not meet,
            // such as those on layers kept apart, are left out.
            if (!first || !second || !pairs(*first, *second)) continue;
            const ContactKind kind =
                first->isTrigger || second->isTrigger ? ContactKind::Trigger : ContactKind::Collision;
            // Bullet keeps points up to its margin (about 2 cm) before touching;
            // a pair lives only while its closest points are this close.
            const btScalar reach = kind == ContactKind::Trigger ? btScalar(0) : kTouchDistance;
            // At 0.0005 m apart a collision counts and a trigger does not.
            if (point.getDistance() > reach) continue;

            TouchingPair* pair = mContacts.find(firstOfManifold, first->id, second->id);
            if (!pair) {
                pair = &mContacts.add({kind, {first->id, first->owner, first->body, {}},
                                       {second->id, second->owner, second->body, {}}, 0});
            }
            // Bullet's normal points from body 1 toward body 0.
            const glm::vec3 normal = toGlm(point.m_normalWorldOnB);
            const int n = pair->contactCount++;
            // Side a belongs to body 0, so the normal already points toward it and B is the other
            // surface. Side b takes the point on A and the opposite normal.
            pair->a.contacts[n] = {toGlm(point.getPositionWorldOnB()), normal, point.getDistance()};
            pair->b.contacts[n] = {toGlm(point.getPositionWorldOnA()), -normal, point.getDistance()};
        }
    }
}

// --- queries

std::optional<RaycastHit> BulletWorld::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                               LayerMask mask, QueryTriggers triggers) {
    // No step follows to refresh the bounds of moved bodies, so the flush does it for them too.
    flushPoses(false);
    const QueryFilter filter{*this, mask, triggers};
    // The end lies maxDistance away only if the direction is a unit vector, so callers must
    // normalise it.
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
    // A sphere of radius 0.5 is tested at 0.501. The call also flushes the poses, so the sweep
    // needs no flush of its own. The span looks into mOverlapIds and holds until the next
    // overlapSphere.
    const std::span<const ColliderId> ignored = overlapSphere(origin, radius + kStartSkin, mask, triggers);
    const QueryFilter filter{*this, mask, triggers};
    ClosestSweepCallback callback(filter, maxDistance, ignored);
    const btSphereShape sphere(radius);
    // A sphere is the same at any rotation, so both ends of the sweep use the identity.
    const btQuaternion identity = btQuaternion::getIdentity();
    mWorld.convexSweepTest(&sphere, btTransform(identity, toBt(origin)),
                           btTransform(identity, toBt(origin + direction * maxDistance)), callback);
    return callback.hit;
}

std::span<const ColliderId> BulletWorld::overlapSphere(glm::vec3 centre, float radius, LayerMask mask,
                                                       QueryTriggers triggers) {
    flushPoses(false);
    const QueryFilter filter{*this, mask, triggers};
    btSphereShape sphere(radius);
    // The probe lives on the stack and is not added to the world; contactTest only compares it
    // with what is there.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(centre)));
    OverlapCallback callback(filter, probe);
    callback.found.swap(mOverlapIds);  // it fills the list we keep, with the room it had
    callback.found.clear();
    mWorld.contactTest(&probe, callback);
    std::vector<ColliderId>& found = callback.found;
    // One collider may turn up several times, and unique drops equal neighbours only, hence the
    // sort.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    // Gives the storage back to the member that the returned span views, so the next overlapSphere
    // or sphereCast overwrites the result.
    mOverlapIds.swap(found);
    return mOverlapIds;
}

}  // namespace engine::detail
