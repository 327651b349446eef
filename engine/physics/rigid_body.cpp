/*
 * Keeps a body's settings in the component and passes them to the PhysicsWorld while a body
 * exists, which here means that both mModule and mId are set. onEnable finds the module and hands
 * the component to it; the methods here read mId but do not assign it. Numeric setters test the
 * value before they keep or forward it. The velocities differ from the other settings: with a body
 * they are read from the world, without one from the fields.
 */
#include "engine/physics/rigid_body.h"

#include "engine/loop/engine.h"
#include "engine/physics/component_log.h"
#include "engine/physics/physics_module.h"
#include "engine/render/ranged_float_field.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// Returns false so that keepNotNegative can log and fail in one statement. Callers test before
// they write, which is what makes the message true.
bool RigidBody::refuse(const char* what) const {
    logAbout(LogLevel::Error, *this, std::string(what) + " refused; the old value stays");
    return false;
}

void RigidBody::setKinematic(bool kinematic) {
    mIsKinematic = kinematic;
    if (!mModule || !mId) return;
    mModule->world().setKinematic(mId, kinematic);
    mIsKinematic = mModule->world().isKinematic(mId);  // a body carrying a mesh stays kinematic
}

void RigidBody::setMass(float mass) {
    if (!std::isfinite(mass) || mass <= 0.0f) {
        refuse("a mass that is not positive and finite");
        return;
    }
    mMass.value = mass;
    if (mModule && mId) mModule->world().setMass(mId, mass);
}

// False has two causes: the value was refused, or it was kept but no body exists. True also
// guarantees that mModule is set, and the setters rely on that when they use it without a test.
bool RigidBody::keepNotNegative(NotNegativeFloat& field, float value, const char* what) {
    if (!NotNegativeFloat::admits(value)) return refuse(what);
    field.value = value;
    return mModule && mId;
}

void RigidBody::setDrag(float drag) {
    if (keepNotNegative(mDrag, drag, "a negative or non-finite drag")) mModule->world().setDrag(mId, drag);
}

void RigidBody::setAngularDrag(float angularDrag) {
    if (keepNotNegative(mAngularDrag, angularDrag, "a negative or non-finite angular drag")) {
        mModule->world().setAngularDrag(mId, angularDrag);
    }
}

void RigidBody::setMaxAngularVelocity(float maxAngularVelocity) {
    // Infinity lifts the limit; scene data cannot say it, code may.
    if (maxAngularVelocity == std::numeric_limits<float>::infinity()) {
        // Written without the admits test. PhysicsWorld takes infinity as well, as its own check
        // asks only for a value of at least 0.
        mMaxAngularVelocity.value = maxAngularVelocity;
        if (mModule && mId) mModule->world().setMaxAngularVelocity(mId, maxAngularVelocity);
        return;
    }
    if (keepNotNegative(mMaxAngularVelocity, maxAngularVelocity, "a negative or NaN angular limit")) {
        mModule->world().setMaxAngularVelocity(mId, maxAngularVelocity);
    }
}

void RigidBody::setFreezeRotation(bool freeze) {
    mFreezeRotation = freeze;
    if (mModule && mId) mModule->world().setRotationFrozen(mId, freeze);
}

Vector3 RigidBody::velocity() const { return mModule && mId ? mModule->world().velocity(mId) : mVelocity; }

void RigidBody::setVelocity(Vector3 velocity) {
    if (!finite(velocity)) {
        refuse("a NaN or infinite velocity");
        return;
    }
    if (mModule && mId) {
        mModule->world().setVelocity(mId, velocity);
    } else {
        // Kept as the start value for a body made later. With a body this field is left alone, as
        // velocity() then asks the world.
        mVelocity = velocity;
    }
}

Vector3 RigidBody::angularVelocity() const {
    return mModule && mId ? mModule->world().angularVelocity(mId) : mAngularVelocity;
}

void RigidBody::setAngularVelocity(Vector3 angularVelocity) {
    if (!finite(angularVelocity)) {
        refuse("a NaN or infinite angular velocity");
        return;
    }
    if (mModule && mId) {
        mModule->world().setAngularVelocity(mId, angularVelocity);
    } else {
        mAngularVelocity = angularVelocity;
    }
}

void RigidBody::addForce(Vector3 force, ForceMode mode) {
    if (!finite(force)) {
        refuse("a NaN or infinite force");
        return;
    }
    // Without a body the force is dropped, not saved for later, in contrast to a velocity.
    if (mModule && mId) mModule->world().addForce(mId, force, mode);
}

void RigidBody::addAngularVelocityChange(Vector3 change) {
    if (!finite(change)) {
        refuse("a NaN or infinite angular velocity change");
        return;
    }
    if (mModule && mId) mModule->world().addAngularVelocityChange(mId, change);
}

void RigidBody::stopMotion() {
    if (mModule && mId) {
        mModule->world().stop(mId);
    } else {
        mVelocity = Vector3(0.0f);
        mAngularVelocity = Vector3(0.0f);
    }
}

void RigidBody::onEnable() {
    // The pointer is kept through onDisable, so a later enable uses the same module; if none was
    // found, the next enable searches again.
    if (!mModule) mModule = findModule<PhysicsModule>();
    if (!mModule) {
        logAbout(LogLevel::Warning, *this, "no physics module; it is not simulated");
        return;
    }
    mModule->enableBody(*this);
}

void RigidBody::onDisable() {
    if (mModule) mModule->disableBody(*this);
}

void RigidBody::onDestroy() {
    if (mModule) mModule->forgetBody(*this);
    // Cleared after forgetBody, so later calls on the component take the path without a body.
    mModule = nullptr;
}

void RigidBody::describe(FieldRegistrar<RigidBody>& r) {
    // Only settings and start velocities are registered; the module, the id, the colliders and the
    // synced pose are run-time state.
    r.field("mIsKinematic", &RigidBody::mIsKinematic)
        .field("mMass", &RigidBody::mMass)
        .field("mFreezeRotation", &RigidBody::mFreezeRotation)
        .field("mVelocity", &RigidBody::mVelocity)
        .field("mAngularVelocity", &RigidBody::mAngularVelocity)
        .field("mDrag", &RigidBody::mDrag)
        .field("mAngularDrag", &RigidBody::mAngularDrag)
        .field("mMaxAngularVelocity", &RigidBody::mMaxAngularVelocity);
}

}  // namespace engine
