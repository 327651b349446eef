/*
 * Keeps the scene and mWorld in agreement in both directions. Before a step or query,
 * pushTransforms() compares transforms with the mSynced values saved on each component and sends
 * only differences; after a step, writeBackBodies() stores the simulated poses and saves them as
 * synced, so they are not taken for moves by code. The step's contacts wait in mEvents for
 * dispatchContacts(). A component's mId names its world object, mById leads from a collider id
 * back to the component, and an empty id means it is not in the world.
 */
#include "engine/physics/physics_module.h"

#include "engine/loop/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/component_log.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Where a collider's shape sits: its object's pose moved by the scaled shape centre.
Pose shapePoseOf(Vector3 position, Quaternion rotation, Vector3 offset) {
    // The offset must already be scaled. An object at (5, 0, 0) turned 90 degrees about z with
    // offset (1, 0, 0) puts the shape at (5, 1, 0).
    return {position + rotation * offset, rotation};
}

// Where a collider's shape sits in its body's (unscaled) frame, from the
// local values between the two alone: the body's own moves leave it
// bit for bit the same, so only a move by code below the body shows.
Pose poseOnBody(Vector3 shapeCenter, const Transform& collider, const Transform& body) {
    Vector3 position = shapeCenter;
    Quaternion rotation = identityRotation();
    // The body's transform must be the collider's own or an ancestor, since the walk ends only
    // there. When they are the same, the loop does not run.
    for (const Transform* t = &collider; t != &body; t = t->parent()) {
        position = t->localPosition() + t->localRotation() * (t->localScale() * position);
        rotation = t->localRotation() * rotation;
    }
    // The body's scale goes in last because its world frame has none. With no rotation, centre (1,
    // 0, 0) on a child at (0, 1, 0) with scale 2 becomes (2, 1, 0), and a body scale of 3 makes it
    // (6, 3, 0).
    return {body.lossyScale() * position, rotation};
}

}  // namespace

PhysicsModule::PhysicsModule(Engine& engine) : mEngine(engine) {
    mOverlaps.colliders.reserve(64);  // several queries' worth, held at once
    mScratchHits.reserve(32);
    registerPhysicsComponents(engine.components());
    engine.addModule(*this);
}

PhysicsModule::~PhysicsModule() {
    mEngine.removeModule(*this);
    // Components may outlive the module; they must not reach back into it.
    for (Collider* collider : mColliders) {
        collider->mModule = nullptr;
        collider->mId = {};
        collider->mBody = nullptr;
    }
    for (RigidBody* body : mBodies) {
        body->mModule = nullptr;
        body->mId = {};
        body->mColliders.clear();
    }
}

// --- the frame

void PhysicsModule::simulateFixedStep(float deltaTime) {
    pushTransforms();
    for (RigidBody* body : mBodies) {
        // Saved before the step because the step's collision response changes velocities, and
        // dispatch() reports the speed at which the two sides met.
        if (body->mId) body->mVelocityBeforeStep = mWorld.velocity(body->mId);
    }
    // Points into the world's own list. Contacts must be dispatched before the next step, which
    // puts its own list here.
    mEvents = &mWorld.step(deltaTime);
    writeBackBodies();
}

void PhysicsModule::writeBackBodies() {
    for (RigidBody* body : mBodies) {
        // Kinematic bodies are led by their transforms, so nothing is written back to them.
        if (!body->mId || body->mIsKinematic) continue;
        const Pose pose = mWorld.pose(body->mId);
        Transform& transform = body->transform();
        transform.setPositionAndRotation(pose.position, pose.rotation);
        // Read back, so only a later move by code differs from it.
        body->mSyncedPosition = transform.position();
        body->mSyncedRotation = transform.rotation();
    }
}

void PhysicsModule::dispatchContacts() {
    if (!mEvents) return;
    // Cleared before any handler runs, so one step's contacts go out at most once, even if this is
    // called again without a step between.
    const std::vector<ContactEvent>* events = std::exchange(mEvents, nullptr);
    // Handlers may destroy, disable or add colliders; the world's list stays
    // put until the next step, and each event re-checks both sides.
    for (const ContactEvent& event : *events) dispatch(event);
}

// dispatch() asks this again before each target, as a handler that has just run may have changed
// the answer.
bool PhysicsModule::inContact(const Collider& collider) const {
    return collider.mId && !collider.isDestroyed() && collider.isActiveAndEnabled();
}

void PhysicsModule::dispatch(const ContactEvent& event) {
    // Looked up by id, so a collider dropped or rebuilt since the step is no longer found under
    // its old id and the event is skipped.
    Collider* self = colliderFor(event.collider);
    Collider* other = colliderFor(event.otherCollider);
    if (!self || !other || !inContact(*self) || !inContact(*other)) return;

    SceneManager& scenes = mEngine.scenes();
    // The collider's object hears first, then its body's object if that is a different one. A
    // wheel collider below a car's body tells both wheel and car; a collider on the body's own
    // object tells it once.
    SceneObject* targets[2] = {&self->sceneObject(), nullptr};
    if (self->mBody && &self->mBody->sceneObject() != targets[0]) targets[1] = &self->mBody->sceneObject();

    if (event.kind == ContactKind::Trigger) {
        for (SceneObject* target : targets) {
            if (!target || !inContact(*self) || !inContact(*other)) continue;
            switch (event.phase) {
            case ContactPhase::Enter: scenes.sendTriggerEnter(*target, *other); break;
            case ContactPhase::Stay: scenes.sendTriggerStay(*target, *other); break;
            case ContactPhase::Exit: scenes.sendTriggerExit(*target, *other); break;
            }
        }
        return;
    }

    Collision collision;
    collision.collider = other;
    collision.object = &other->sceneObject();
    // A view into the event, not a copy: a handler that wants the points after the world's next
    // step must copy them.
    collision.contacts = std::span<const ContactPoint>(event.contacts.data(), std::size_t(event.contactCount));
    // The other side's velocity as this side sees it, as they were before the step.
    const Vector3 selfVelocity = self->mBody ? self->mBody->mVelocityBeforeStep : Vector3(0.0f);
    const Vector3 otherVelocity = other->mBody ? other->mBody->mVelocityBeforeStep : Vector3(0.0f);
    // A side without a body counts as still. If this side falls at (0, -5, 0) onto a static floor,
    // the result is (0, 5, 0).
    collision.relativeVelocity = otherVelocity - selfVelocity;
    for (SceneObject* target : targets) {
        if (!target || !inContact(*self) || !inContact(*other)) continue;
        switch (event.phase) {
        case ContactPhase::Enter: scenes.sendCollisionEnter(*target, collision); break;
        case ContactPhase::Stay: scenes.sendCollisionStay(*target, collision); break;
        case ContactPhase::Exit: scenes.sendCollisionExit(*target, collision); break;
        }
    }
}

// --- pushing the scene into the world

void PhysicsModule::dropDestroyed() {
    // Only world objects go here; the entries in mColliders and mBodies stay until the forget
    // calls, so the drops can run while these loops walk the lists.
    for (Collider* collider : mColliders) {
        if (collider->isDestroyed() && collider->mId) dropWorldCollider(*collider);
    }
    for (RigidBody* body : mBodies) {
        if (body->isDestroyed() && body->mId) dropWorldBody(*body);
    }
}

void PhysicsModule::pushTransforms() {
    // Between queries nothing has usually changed; then there is nothing to look at.
    const std::uint64_t latest = Transform::latestChange();
    if (latest == mPushedChange) return;
    // The stamp of the last push becomes the threshold. If that was 40 and the latest is 43, only
    // transforms stamped after 40 are looked at.
    const std::uint64_t since = std::exchange(mPushedChange, latest);
    // Comes first so that destroyed components lose their ids and the mId tests below pass over
    // them.
    dropDestroyed();
    for (RigidBody* body : mBodies) {
        if (!body->mId || !body->transform().changedSince(since)) continue;
        const Transform& transform = body->transform();
        const Vector3 position = transform.position();
        const Quaternion rotation = transform.rotation();
        // A newer stamp does not prove a move. Comparing values keeps a pose that
        // writeBackBodies() has just stored from being sent back to the world.
        if (position == body->mSyncedPosition && rotation == body->mSyncedRotation) continue;
        mWorld.setPose(body->mId, {position, rotation});
        body->mSyncedPosition = position;
        body->mSyncedRotation = rotation;
    }
    for (Collider* collider : mColliders) {
        if (!collider->mId || !collider->transform().changedSince(since)) continue;
        const int layer = collider->layer();
        if (layer != collider->mSyncedLayer) {
            mWorld.setLayer(collider->mId, layer);
            collider->mSyncedLayer = layer;
        }
        const Transform& transform = collider->transform();
        const Vector3 scale = transform.lossyScale();
        // The scale is built into the shape by worldShape(), so a new pose is not enough and the
        // collider is made anew.
        if (scale != collider->mSyncedScale) {
            rebuildCollider(*collider);
            continue;
        }
        if (RigidBody* body = collider->mBody) {
            // Must come before poseOnBody(), whose walk relies on the body being at or above the
            // collider.
            if (&transform != &body->transform() && !transform.isChildOf(body->transform())) {
                rebuildCollider(*collider);  // taken out from under its body
                continue;
            }
            const Pose onBody = poseOnBody(collider->shapeCenter(), transform, body->transform());
            // If the body moves 10 m with its child, the child's local values stay the same and
            // nothing is sent; moving the child itself changes onBody.
            if (onBody.position == collider->mSyncedPosition && onBody.rotation == collider->mSyncedRotation) continue;
            mWorld.setPoseOnBody(collider->mId, onBody);
            collider->mSyncedPosition = onBody.position;
            collider->mSyncedRotation = onBody.rotation;
            continue;
        }
        const Vector3 position = transform.position();
        const Quaternion rotation = transform.rotation();
        // For a collider without a body the synced values are the object's world pose, not the
        // shape's; on a body they are the shape's pose in the body's frame. createWorldCollider()
        // saves them by the same rule.
        if (position == collider->mSyncedPosition && rotation == collider->mSyncedRotation) continue;
        mWorld.setPose(collider->mId, shapePoseOf(position, rotation, collider->shapeCenter() * scale));
        collider->mSyncedPosition = position;
        collider->mSyncedRotation = rotation;
    }
}

RigidBody* PhysicsModule::carrierFor(const Collider& collider) const {
    // The nearest body wins, starting at the collider's own object. A body with no id, such as a
    // disabled one, is passed over for one further up; null means the collider is static.
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        for (RigidBody* body : t->sceneObject().getComponents<RigidBody>()) {
            if (body->mId && body->mModule == this && !body->isDestroyed()) return body;
        }
    }
    return nullptr;
}

void PhysicsModule::createWorldCollider(Collider& collider) {
    // The collider keeps an empty id, so a later enableCollider() or rebuildCollider() tries
    // again.
    if (!collider.hasShape()) {
        logAbout(LogLevel::Warning, collider, "no shape yet; it takes no part in physics until it has one");
        return;
    }
    const Transform& transform = collider.transform();
    const Vector3 position = transform.position();
    const Quaternion rotation = transform.rotation();
    const Vector3 scale = transform.lossyScale();
    const Pose shapePose = shapePoseOf(position, rotation, collider.shapeCenter() * scale);
    // The enabled flag follows the component, so rebuilding a disabled collider does not switch it
    // on.
    ColliderDef def{.shape = collider.worldShape(scale),
                    .position = shapePose.position,
                    .rotation = shapePose.rotation,
                    .isTrigger = collider.mIsTrigger,
                    .enabled = collider.isActiveAndEnabled(),
                    .layer = collider.layer(),
                    .friction = collider.mFriction,
                    .restitution = collider.mRestitution,
                    .rollingFriction = collider.mRollingFriction,
                    .owner = std::uint64_t(collider.sceneObject().id())};

    RigidBody* body = carrierFor(collider);
    if (body) {
        // On a body the pose is given in the body's frame and replaces the world pose set above.
        const Pose onBody = poseOnBody(collider.shapeCenter(), transform, body->transform());
        def.position = onBody.position;
        def.rotation = onBody.rotation;
    }
    collider.mId = mWorld.createCollider(body ? body->mId : BodyId{}, def);
    // Returns before any link is made, so a refused collider is in neither mById nor a body's
    // list.
    if (!collider.mId) {
        logAbout(LogLevel::Error, collider, "refused by the physics world; it takes no part in physics");
        return;
    }
    // The body's list and the collider's mBody are set as a pair; dropWorldCollider() undoes both.
    if (body) {
        body->mColliders.push_back(&collider);
        collider.mBody = body;
    }
    mById[collider.mId] = &collider;
    collider.mSyncedPosition = body ? def.position : position;
    collider.mSyncedRotation = body ? def.rotation : rotation;
    collider.mSyncedScale = scale;
    collider.mSyncedLayer = def.layer;
}

void PhysicsModule::dropWorldCollider(Collider& collider) {
    if (!collider.mId) return;
    mWorld.destroyCollider(collider.mId);
    mById.erase(collider.mId);
    // The id is cleared only after the world and mById have used it.
    collider.mId = {};
    if (RigidBody* body = std::exchange(collider.mBody, nullptr)) std::erase(body->mColliders, &collider);
}

void PhysicsModule::dropWorldBody(RigidBody& body) {
    if (!body.mId) return;
    // A copy, because dropWorldCollider() erases each rider from body.mColliders during the loop,
    // and because the riders are needed again below.
    const std::vector<Collider*> riders = body.mColliders;
    for (Collider* rider : riders) dropWorldCollider(*rider);
    // Kept on the component so that enableBody() can start the new world body with them: one
    // disabled at 3 m/s resumes at 3 m/s.
    body.mVelocity = mWorld.velocity(body.mId);
    body.mAngularVelocity = mWorld.angularVelocity(body.mId);
    mWorld.destroyBody(body.mId);
    // Must be empty before the riders are created again, or carrierFor() would pick this body once
    // more.
    body.mId = {};
    // Colliders that outlive their body stay, static or on a body further up.
    for (Collider* rider : riders) {
        if (!rider->isDestroyed()) createWorldCollider(*rider);
    }
}

// --- component requests

void PhysicsModule::enableCollider(Collider& collider) {
    // Keeps a collider that is enabled repeatedly from being listed twice.
    if (std::find(mColliders.begin(), mColliders.end(), &collider) == mColliders.end()) {
        mColliders.push_back(&collider);
    }
    if (collider.mId) {
        // One already in the world is only switched on and keeps its id.
        mWorld.setEnabled(collider.mId, true);
    } else {
        createWorldCollider(collider);
    }
}

void PhysicsModule::disableCollider(Collider& collider) {
    // The collider stays in the world, switched off, and pushTransforms() goes on updating it.
    if (collider.mId) mWorld.setEnabled(collider.mId, false);
}

// mColliders holds raw pointers, so a component must leave through here before its memory is freed
// while the module lives.
void PhysicsModule::forgetCollider(Collider& collider) {
    dropWorldCollider(collider);
    std::erase(mColliders, &collider);
}

void PhysicsModule::rebuildCollider(Collider& collider) {
    // Only colliders that have been enabled once belong in the world.
    if (collider.isDestroyed() || std::find(mColliders.begin(), mColliders.end(), &collider) == mColliders.end()) {
        return;
    }
    // The new collider gets a new id, so contacts still waiting under the old one are skipped.
    dropWorldCollider(collider);
    createWorldCollider(collider);
}

void PhysicsModule::enableBody(RigidBody& body) {
    if (std::find(mBodies.begin(), mBodies.end(), &body) == mBodies.end()) mBodies.push_back(&body);
    // A body already in the world keeps its state; the component's settings are read only when it
    // is created.
    if (body.mId) return;
    const Transform& transform = body.transform();
    body.mId = mWorld.createBody({.position = transform.position(),
                                  .rotation = transform.rotation(),
                                  .isKinematic = body.mIsKinematic,
                                  .mass = body.mMass.value,
                                  .freezeRotation = body.mFreezeRotation,
                                  .velocity = body.mVelocity,
                                  .angularVelocity = body.mAngularVelocity,
                                  .drag = body.mDrag,
                                  .angularDrag = body.mAngularDrag,
                                  .maxAngularVelocity = body.mMaxAngularVelocity,
                                  .owner = std::uint64_t(body.sceneObject().id())});
    if (!body.mId) {
        logAbout(LogLevel::Error, body, "refused by the physics world");
        return;
    }
    // Recorded so that the next push does not take the starting pose for a move.
    body.mSyncedPosition = transform.position();
    body.mSyncedRotation = transform.rotation();
    // Colliders already in the world below this body now ride on it.
    for (Collider* collider : mColliders) {
        // carrierFor() can find this body only now that its id is set. A collider with a nearer
        // body keeps that one, and those already riding here are not rebuilt.
        if (collider->mId && collider->mBody != &body && carrierFor(*collider) == &body) rebuildCollider(*collider);
    }
}

// Unlike a disabled collider, a disabled body leaves the world altogether; it stays in mBodies and
// its riders are placed anew.
void PhysicsModule::disableBody(RigidBody& body) { dropWorldBody(body); }

void PhysicsModule::forgetBody(RigidBody& body) {
    dropWorldBody(body);
    std::erase(mBodies, &body);
}

// --- queries

Collider* PhysicsModule::colliderFor(ColliderId id) const {
    const auto found = mById.find(id);
    return found == mById.end() ? nullptr : found->second;
}

std::optional<PhysicsHit> PhysicsModule::toHit(const RaycastHit& hit) const {
    Collider* collider = colliderFor(hit.collider);
    // A world hit with no component behind it counts as no hit.
    if (!collider) return std::nullopt;
    return PhysicsHit{hit.point, hit.normal, hit.distance, Ref<Collider>(collider)};
}

std::optional<PhysicsHit> PhysicsModule::raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                 LayerMask mask, QueryTriggers triggers) {
    // Pushed first so that the ray meets objects where code has just put them, without waiting for
    // a step.
    pushTransforms();
    const std::optional<RaycastHit> hit = mWorld.raycast(origin, direction, maxDistance, mask, triggers);
    return hit ? toHit(*hit) : std::nullopt;
}

std::size_t PhysicsModule::raycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                      std::span<PhysicsHit> buffer, QueryTriggers triggers) {
    pushTransforms();
    // The scratch list never shrinks, so the span passed on is cut to the caller's size: after a
    // buffer of 16, one of 4 uses just the first 4 entries.
    if (mScratchHits.size() < buffer.size()) mScratchHits.resize(buffer.size());
    const std::size_t found = mWorld.raycastAll(origin, direction, maxDistance, mask,
                                                std::span(mScratchHits.data(), buffer.size()), triggers);
    std::size_t count = 0;
    for (std::size_t i = 0; i < found; ++i) {
        // count moves only for hits that have a component, which leaves no gaps and keeps the
        // order. Of three found with the second unknown, buffer[0] and buffer[1] are filled and 2
        // is returned.
        if (std::optional<PhysicsHit> hit = toHit(mScratchHits[i])) buffer[count++] = *hit;
    }
    return count;
}

std::optional<PhysicsHit> PhysicsModule::sphereCast(Vector3 origin, float radius, Vector3 direction,
                                                    float maxDistance, LayerMask mask, QueryTriggers triggers) {
    pushTransforms();
    const std::optional<RaycastHit> hit = mWorld.sphereCast(origin, radius, direction, maxDistance, mask, triggers);
    return hit ? toHit(*hit) : std::nullopt;
}

Overlaps PhysicsModule::overlapSphere(Vector3 centre, float radius, LayerMask mask, QueryTriggers triggers) {
    pushTransforms();
    // Results go after those already in the shared store. With 5 entries there, a query that finds
    // 3 fills places 5 to 7 and its Overlaps starts at 5.
    const std::size_t first = mOverlaps.colliders.size();
    for (ColliderId id : mWorld.overlapSphere(centre, radius, mask, triggers)) {
        if (Collider* collider = colliderFor(id)) mOverlaps.colliders.push_back(collider);
    }
    return Overlaps(mOverlaps, first);
}

void PhysicsModule::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The world records whether a pair collides, the opposite of ignore, so the flag is negated
    // here and again when read.
    mWorld.setLayerCollision(layerA, layerB, !ignore);
}

bool PhysicsModule::getIgnoreLayerCollision(int layerA, int layerB) const {
    return !mWorld.layerCollision(layerA, layerB);
}

}  // namespace engine
