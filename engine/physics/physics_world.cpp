/*
 * Checks what callers pass in and forwards what is usable to detail::BulletWorld. A setter tests
 * its value first, then turns the id into a record through mWorld, and stops if the record is
 * null. After that it hands the record back to mWorld or writes one of its fields. Getters make
 * the same lookup and answer with a neutral default when it fails. Records are fetched afresh in
 * each call and not kept here. The action string names the public call for the log.
 */
#include "engine/physics/physics_world.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/base/log.h"
#include "engine/physics/detail/bullet_world.h"

namespace engine {

namespace {

// Everything here guards Bullet from values it would turn into NaN.

bool finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Returns false so that a check can be written as "test || refuse(...)": the line is logged only
// when the test fails, and the whole expression is then false.
bool refuse(const char* action, const char* why) {
    Log::error(std::string("[PhysicsWorld] ") + action + ": " + why);
    return false;
}

bool checkVector(const char* action, glm::vec3 v) {
    return finite(v) || refuse(action, "NaN or infinite vector refused");
}

// The rotation is normalised on the way in; a zero quaternion cannot be.
bool checkPose(const char* action, Pose& pose) {
    const glm::quat& q = pose.rotation;
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // A NaN or infinite component makes the length non-finite, so one test covers all four. Finite
    // but huge components are refused as well: 1e20 squared is past the range of a float and gives
    // infinity.
    if (!finite(pose.position) || !std::isfinite(length)) return refuse(action, "NaN or infinite pose refused");
    // Dividing by a length this near zero would blow rounding noise up into an arbitrary rotation,
    // and zero itself would give NaN.
    if (length < 1.0e-6f) return refuse(action, "zero rotation refused");
    // For example (x, y, z, w) = (0, 0, 0, 2) has length 2 and becomes (0, 0, 0, 1). A refused
    // pose returns before this line and stays as it came.
    pose.rotation = q / length;
    return true;
}

bool checkMass(const char* action, float mass) {
    return (std::isfinite(mass) && mass > 0.0f) || refuse(action, "mass must be positive and finite");
}

bool checkLayer(const char* action, int layer) {
    return isValidLayer(layer) || refuse(action, "layer outside 0..31 refused");
}

bool checkMaterial(const char* action, float value) {
    return (std::isfinite(value) && value >= 0.0f) || refuse(action, "friction and restitution must be finite and not negative");
}

bool checkDamping(const char* action, float value) {
    return (std::isfinite(value) && value >= 0.0f) || refuse(action, "drag must be finite and not negative");
}

// Infinity lifts the limit.
bool checkSpinLimit(const char* action, float value) {
    // NaN >= 0 is false, so the comparison alone refuses it, while infinity passes; an isfinite
    // test as in checkDamping would refuse the unlimited case.
    return value >= 0.0f || refuse(action, "the angular limit must not be negative or NaN");
}

// Visitor for the shape of a ColliderDef. std::visit picks the overload for the shape held, so a
// new kind of shape needs its own operator here before createCollider compiles. The action is a
// field because std::visit passes the shape alone.
struct ShapeCheck {
    const char* action;

    bool operator()(const Sphere& sphere) const {
        return (std::isfinite(sphere.radius) && sphere.radius > 0.0f) ||
               refuse(action, "sphere radius must be positive and finite");
    }
    bool operator()(const Box& box) const {
        return (finite(box.size) && box.size.x > 0.0f && box.size.y > 0.0f && box.size.z > 0.0f) ||
               refuse(action, "box size must be positive and finite");
    }
    bool operator()(const TriangleMesh& mesh) const {
        // Emptiness needs its own test, since 0 % 3 is 0 and would pass as whole triangles; 7
        // indices fail with a remainder of 1.
        if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) {
            return refuse(action, "a mesh needs at least one triangle, three indices each");
        }
        // With 4 vertices the indices may run from 0 to 3. A mesh with indices but no vertices
        // fails at its first index, because no index is below a size of 0.
        for (std::uint32_t index : mesh.indices) {
            if (index >= mesh.vertices.size()) return refuse(action, "mesh index out of range");
        }
        for (glm::vec3 vertex : mesh.vertices) {
            if (!finite(vertex)) return refuse(action, "NaN or infinite mesh vertex refused");
        }
        return true;
    }
};

// A query's direction made unit, and its length cut to the world's reach;
// nullopt when there is nothing to cast.
struct Cast {
    glm::vec3 direction;
    float distance;
};

std::optional<Cast> checkCast(const char* action, glm::vec3 origin, glm::vec3 direction, float distance) {
    // Only NaN is refused for the distance: infinity asks for the longest reach and is cut below.
    if (!finite(origin) || !finite(direction) || std::isnan(distance)) {
        refuse(action, "NaN or infinite query refused");
        return std::nullopt;
    }
    const float length = glm::length(direction);
    // A zero direction or negative reach is an ordinary "nothing there".
    if (!(length > 0.0f) || distance < 0.0f) return std::nullopt;
    // Direction (0, 3, 4) with an infinite distance becomes (0, 0.6, 0.8) and 10000. The distance
    // counts along the unit direction, so a longer direction vector does not reach further.
    return Cast{direction / length, std::min(distance, PhysicsWorld::kMaxQueryDistance)};
}

}  // namespace

PhysicsWorld::PhysicsWorld() : mWorld(std::make_unique<detail::BulletWorld>()) {}

// Defined here and not in the header, where BulletWorld is only declared: unique_ptr needs the
// complete type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

// --- bodies

BodyId PhysicsWorld::createBody(const BodyDef& def) {
    constexpr const char* action = "createBody";
    BodyDef checked = def;
    Pose pose{def.position, def.rotation};
    // The || chain stops at the first failure, so a definition with several bad values still logs
    // one line.
    if (!checkPose(action, pose) || !checkMass(action, def.mass) ||
        !checkVector(action, def.velocity) || !checkVector(action, def.angularVelocity) ||
        !checkDamping(action, def.drag) || !checkDamping(action, def.angularDrag) ||
        !checkSpinLimit(action, def.maxAngularVelocity)) {
        return {};
    }
    checked.rotation = pose.rotation;
    return mWorld->createBody(checked);
}

void PhysicsWorld::destroyBody(BodyId body) { mWorld->destroyBody(body); }

bool PhysicsWorld::isValid(BodyId body) const { return mWorld->isValid(body); }

// An unknown id gives the origin with no rotation, which a real body may have too; isValid tells
// the two apart.
Pose PhysicsWorld::pose(BodyId body) const {
    const detail::BodyRecord* record = mWorld->body(body, "pose");
    return record ? mWorld->pose(*record) : Pose{};
}

void PhysicsWorld::setPose(BodyId body, const Pose& pose) {
    Pose checked = pose;
    if (!checkPose("setPose", checked)) return;
    if (detail::BodyRecord* record = mWorld->body(body, "setPose")) mWorld->setBodyPose(*record, checked);
}

bool PhysicsWorld::isKinematic(BodyId body) const {
    const detail::BodyRecord* record = mWorld->body(body, "isKinematic");
    return record && record->kinematic;
}

// The switch is left to mWorld, which may keep the old state; isKinematic tells what came of it.
void PhysicsWorld::setKinematic(BodyId body, bool kinematic) {
    if (detail::BodyRecord* record = mWorld->body(body, "setKinematic")) mWorld->setKinematic(*record, kinematic);
}

float PhysicsWorld::mass(BodyId body) const {
    const detail::BodyRecord* record = mWorld->body(body, "mass");
    // Neither createBody nor setMass lets a mass of 0 in, so 0 here points to an unknown id.
    return record ? record->mass : 0.0f;
}

void PhysicsWorld::setMass(BodyId body, float mass) {
    if (!checkMass("setMass", mass)) return;
    if (detail::BodyRecord* record = mWorld->body(body, "setMass")) mWorld->setMass(*record, mass);
}

void PhysicsWorld::setDrag(BodyId body, float drag) {
    if (!checkDamping("setDrag", drag)) return;
    if (detail::BodyRecord* record = mWorld->body(body, "setDrag")) record->drag = drag;
}

void PhysicsWorld::setAngularDrag(BodyId body, float angularDrag) {
    if (!checkDamping("setAngularDrag", angularDrag)) return;
    if (detail::BodyRecord* record = mWorld->body(body, "setAngularDrag")) record->angularDrag = angularDrag;
}

void PhysicsWorld::setMaxAngularVelocity(BodyId body, float maxAngularVelocity) {
    if (!checkSpinLimit("setMaxAngularVelocity", maxAngularVelocity)) return;
    if (detail::BodyRecord* record = mWorld->body(body, "setMaxAngularVelocity")) {
        // Storing the limit does not slow a body that already spins faster; that happens when the
        // next step begins.
        record->maxAngularVelocity = maxAngularVelocity;
    }
}

bool PhysicsWorld::isRotationFrozen(BodyId body) const {
    const detail::BodyRecord* record = mWorld->body(body, "isRotationFrozen");
    return record && mWorld->isRotationFrozen(*record);
}

void PhysicsWorld::setRotationFrozen(BodyId body, bool frozen) {
    if (detail::BodyRecord* record = mWorld->body(body, "setRotationFrozen")) {
        mWorld->setRotationFrozen(*record, frozen);
    }
}

glm::vec3 PhysicsWorld::velocity(BodyId body) const {
    const detail::BodyRecord* record = mWorld->body(body, "velocity");
    return record ? mWorld->velocity(*record) : glm::vec3(0.0f);
}

void PhysicsWorld::setVelocity(BodyId body, glm::vec3 velocity) {
    if (!checkVector("setVelocity", velocity)) return;
    if (detail::BodyRecord* record = mWorld->body(body, "setVelocity")) mWorld->setVelocity(*record, velocity);
}

glm::vec3 PhysicsWorld::angularVelocity(BodyId body) const {
    const detail::BodyRecord* record = mWorld->body(body, "angularVelocity");
    return record ? mWorld->angularVelocity(*record) : glm::vec3(0.0f);
}

void PhysicsWorld::setAngularVelocity(BodyId body, glm::vec3 angularVelocity) {
    if (!checkVector("setAngularVelocity", angularVelocity)) return;
    if (detail::BodyRecord* record = mWorld->body(body, "setAngularVelocity")) {
        mWorld->setAngularVelocity(*record, angularVelocity);
    }
}

void PhysicsWorld::addForce(BodyId body, glm::vec3 force, ForceMode mode) {
    if (!checkVector("addForce", force)) return;
    if (detail::BodyRecord* record = mWorld->body(body, "addForce")) mWorld->addForce(*record, force, mode);
}

void PhysicsWorld::addAngularVelocityChange(BodyId body, glm::vec3 change) {
    if (!checkVector("addAngularVelocityChange", change)) return;
    if (detail::BodyRecord* record = mWorld->body(body, "addAngularVelocityChange")) {
        // Reads the present spin, adds the change and writes the sum back, so mass plays no part:
        // a spin of (0, 2, 0) changed by (0, 1, 0) is set to (0, 3, 0).
        mWorld->setAngularVelocity(*record, mWorld->angularVelocity(*record) + change);
    }
}

void PhysicsWorld::stop(BodyId body) {
    if (detail::BodyRecord* record = mWorld->body(body, "stop")) {
        mWorld->setVelocity(*record, glm::vec3(0.0f));
        mWorld->setAngularVelocity(*record, glm::vec3(0.0f));
    }
}

// --- colliders

ColliderId PhysicsWorld::createCollider(BodyId body, const ColliderDef& def) {
    constexpr const char* action = "createCollider";
    Pose pose{def.position, def.rotation};
    if (!std::visit(ShapeCheck{action}, def.shape) || !checkLayer(action, def.layer) ||
        !checkMaterial(action, def.friction) || !checkMaterial(action, def.restitution) ||
        !checkMaterial(action, def.rollingFriction) ||
        !checkPose(action, pose)) {
        return {};
    }
    ColliderDef checked = def;
    checked.rotation = pose.rotation;
    // The body id is passed on without a lookup here, because an empty one is a proper request for
    // a static collider.
    return mWorld->createCollider(body, checked);
}

void PhysicsWorld::destroyCollider(ColliderId collider) { mWorld->destroyCollider(collider); }

bool PhysicsWorld::isValid(ColliderId collider) const { return mWorld->isValid(collider); }

BodyId PhysicsWorld::body(ColliderId collider) const {
    const detail::ColliderRecord* record = mWorld->collider(collider, "body");
    // An empty id has two meanings: the collider is static, or it is unknown. isValid separates
    // them.
    return record ? record->body : BodyId{};
}

std::uint64_t PhysicsWorld::owner(ColliderId collider) const {
    const detail::ColliderRecord* record = mWorld->collider(collider, "owner");
    return record ? record->owner : 0;
}

Pose PhysicsWorld::pose(ColliderId collider) const {
    const detail::ColliderRecord* record = mWorld->collider(collider, "pose");
    return record ? mWorld->pose(*record) : Pose{};
}

void PhysicsWorld::setPose(ColliderId collider, const Pose& pose) {
    Pose checked = pose;
    if (!checkPose("setPose", checked)) return;
    detail::ColliderRecord* record = mWorld->collider(collider, "setPose");
    if (!record) return;
    // A carried collider gets its place from its body, so a world pose is turned away;
    // setPoseOnBody is the call for it.
    if (record->body) {
        refuse("setPose", "a body's collider moves with its body");
        return;
    }
    mWorld->setColliderPose(*record, checked);
}

void PhysicsWorld::setPoseOnBody(ColliderId collider, const Pose& pose) {
    Pose checked = pose;
    if (!checkPose("setPoseOnBody", checked)) return;
    detail::ColliderRecord* record = mWorld->collider(collider, "setPoseOnBody");
    if (!record) return;
    // The mirror image of the test in setPose: this pose is in the body's frame, and a static
    // collider has no such frame.
    if (!record->body) {
        refuse("setPoseOnBody", "a static collider has no body");
        return;
    }
    mWorld->setPoseOnBody(*record, checked);
}

bool PhysicsWorld::isTrigger(ColliderId collider) const {
    const detail::ColliderRecord* record = mWorld->collider(collider, "isTrigger");
    return record && record->isTrigger;
}

// Writing record->isTrigger here would not be enough: a body's solids are joined in one shape and
// its triggers are not, so mWorld makes the change.
void PhysicsWorld::setTrigger(ColliderId collider, bool trigger) {
    if (detail::ColliderRecord* record = mWorld->collider(collider, "setTrigger")) mWorld->setTrigger(*record, trigger);
}

bool PhysicsWorld::isEnabled(ColliderId collider) const {
    const detail::ColliderRecord* record = mWorld->collider(collider, "isEnabled");
    return record && record->enabled;
}

void PhysicsWorld::setEnabled(ColliderId collider, bool enabled) {
    if (detail::ColliderRecord* record = mWorld->collider(collider, "setEnabled")) mWorld->setEnabled(*record, enabled);
}

int PhysicsWorld::layer(ColliderId collider) const {
    const detail::ColliderRecord* record = mWorld->collider(collider, "layer");
    return record ? record->layer : 0;
}

void PhysicsWorld::setLayer(ColliderId collider, int layer) {
    if (!checkLayer("setLayer", layer)) return;
    if (detail::ColliderRecord* record = mWorld->collider(collider, "setLayer")) mWorld->setLayer(*record, layer);
}

void PhysicsWorld::setFriction(ColliderId collider, float friction) {
    if (!checkMaterial("setFriction", friction)) return;
    if (detail::ColliderRecord* record = mWorld->collider(collider, "setFriction")) {
        // setMaterial takes all three values together, so the two that stay are read back from the
        // record. With friction 0.5, restitution 0.2 and rolling friction 0, setFriction(0.8)
        // passes 0.8, 0.2 and 0.
        mWorld->setMaterial(*record, friction, record->restitution, record->rollingFriction);
    }
}

void PhysicsWorld::setRestitution(ColliderId collider, float restitution) {
    if (!checkMaterial("setRestitution", restitution)) return;
    if (detail::ColliderRecord* record = mWorld->collider(collider, "setRestitution")) {
        mWorld->setMaterial(*record, record->friction, restitution, record->rollingFriction);
    }
}

void PhysicsWorld::setRollingFriction(ColliderId collider, float rollingFriction) {
    if (!checkMaterial("setRollingFriction", rollingFriction)) return;
    if (detail::ColliderRecord* record = mWorld->collider(collider, "setRollingFriction")) {
        // The order is friction, restitution, rolling friction; all three are floats, so the
        // compiler would not notice a swap.
        mWorld->setMaterial(*record, record->friction, record->restitution, rollingFriction);
    }
}

// --- simulation

void PhysicsWorld::setLayerCollision(int layerA, int layerB, bool collide) {
    // Both layers have to be in range before the pair is touched; if layerA is bad, layerB is not
    // looked at and one line is logged.
    if (!checkLayer("setLayerCollision", layerA) || !checkLayer("setLayerCollision", layerB)) return;
    mWorld->setLayerCollision(layerA, layerB, collide);
}

bool PhysicsWorld::layerCollision(int layerA, int layerB) const {
    if (!checkLayer("layerCollision", layerA) || !checkLayer("layerCollision", layerB)) return false;
    return mWorld->layerCollision(layerA, layerB);
}

glm::vec3 PhysicsWorld::gravity() const { return mWorld->gravity(); }

void PhysicsWorld::setGravity(glm::vec3 gravity) {
    if (checkVector("setGravity", gravity)) mWorld->setGravity(gravity);
}

const std::vector<ContactEvent>& PhysicsWorld::step(float dt) {
    // A dt of 0 is refused and logged too, so a paused caller should leave the call out and not
    // pass 0.
    if (!std::isfinite(dt) || dt <= 0.0f) {
        refuse("step", "the step must be positive and finite");
        // A reference has to be returned even when no time passes, so mWorld supplies the list for
        // a skipped step.
        return mWorld->skipStep();
    }
    return mWorld->step(dt);
}

// --- queries

std::optional<RaycastHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                LayerMask mask, QueryTriggers triggers) {
    const std::optional<Cast> cast = checkCast("raycast", origin, direction, maxDistance);
    if (!cast) return std::nullopt;
    return mWorld->raycast(origin, cast->direction, cast->distance, mask, triggers);
}

std::size_t PhysicsWorld::raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                     LayerMask mask, std::span<RaycastHit> buffer,
                                     QueryTriggers triggers) {
    const std::optional<Cast> cast = checkCast("raycastAll", origin, direction, maxDistance);
    // The query is checked before the buffer, so bad numbers are logged even when there is no room
    // for a hit. An empty buffer is quietly answered with 0.
    if (!cast || buffer.empty()) return 0;
    return mWorld->raycastAll(origin, cast->direction, cast->distance, mask, buffer, triggers);
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                                   float maxDistance, LayerMask mask,
                                                   QueryTriggers triggers) {
    const std::optional<Cast> cast = checkCast("sphereCast", origin, direction, maxDistance);
    if (!cast) return std::nullopt;
    if (!std::isfinite(radius) || radius <= 0.0f) {
        refuse("sphereCast", "radius must be positive and finite");
        return std::nullopt;
    }
    return mWorld->sphereCast(origin, radius, cast->direction, cast->distance, mask, triggers);
}

std::span<const ColliderId> PhysicsWorld::overlapSphere(glm::vec3 centre, float radius, LayerMask mask,
                                                        QueryTriggers triggers) {
    // No direction is involved, so checkCast does not apply, and the radius is not cut to
    // kMaxQueryDistance.
    if (!finite(centre) || !std::isfinite(radius) || radius <= 0.0f) {
        refuse("overlapSphere", "centre must be finite and radius positive");
        return {};
    }
    return mWorld->overlapSphere(centre, radius, mask, triggers);
}

}  // namespace engine
