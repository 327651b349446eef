/*
 * Ties a scene component to its counterpart in the physics world. Setters store the value first
 * and pass it on only while the world holds the collider, so an earlier change waits in the
 * fields. Enabling, disabling and destroying are handed to the physics module, found on the first
 * enable.
 */
#include "engine/physics/collider.h"

#include "engine/loop/engine.h"
#include "engine/physics/component_log.h"
#include "engine/physics/physics_module.h"
#include "engine/scene/scene_object.h"

#include <cmath>

namespace engine {

namespace {

// Infinity passes the comparison, so it needs the isfinite test; NaN fails both.
bool validMaterial(float value) { return std::isfinite(value) && value >= 0.0f; }

}  // namespace

void Collider::setTrigger(bool trigger) {
    mIsTrigger = trigger;
    if (mModule && mId) mModule->world().setTrigger(mId, trigger);
}

void Collider::setFriction(float friction) {
    if (!validMaterial(friction)) {
        logAbout(LogLevel::Error, *this, "friction must be finite and not negative");
        return;
    }
    mFriction = friction;
    if (mModule && mId) mModule->world().setFriction(mId, friction);
}

void Collider::setRestitution(float restitution) {
    if (!validMaterial(restitution)) {
        logAbout(LogLevel::Error, *this, "restitution must be finite and not negative");
        return;
    }
    mRestitution = restitution;
    if (mModule && mId) mModule->world().setRestitution(mId, restitution);
}

void Collider::setRollingFriction(float rollingFriction) {
    if (!validMaterial(rollingFriction)) {
        logAbout(LogLevel::Error, *this, "rolling friction must be finite and not negative");
        return;
    }
    mRollingFriction.value = rollingFriction;
    if (mModule && mId) mModule->world().setRollingFriction(mId, rollingFriction);
}

const std::string& Collider::tag() const { return sceneObject().tag(); }

bool Collider::compareTag(std::string_view tag) const { return sceneObject().compareTag(tag); }

int Collider::layer() const { return sceneObject().layer(); }

void Collider::rebuild() {
    // Before the first enable there is no module, and the changed fields are enough.
    if (mModule) mModule->rebuildCollider(*this);
}

void Collider::onEnable() {
    // Kept through a disable, so enabling again skips the search; a failed search is tried again
    // next time.
    if (!mModule) mModule = findModule<PhysicsModule>();
    if (!mModule) {
        logAbout(LogLevel::Warning, *this, "no physics module; it is not simulated");
        return;
    }
    mModule->enableCollider(*this);
}

void Collider::onDisable() {
    if (mModule) mModule->disableCollider(*this);
}

void Collider::onDestroy() {
    if (mModule) mModule->forgetCollider(*this);
    // A setter called after this changes the fields and nothing else.
    mModule = nullptr;
}

}  // namespace engine
