#pragma once

#include "engine/base/math_types.h"
#include "engine/physics/force_mode.h"
#include "engine/physics/physics_field_values.h"
#include "engine/physics/physics_ids.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <vector>

namespace engine {

class Collider;
class PhysicsModule;

// Moves its object under the simulation, or, when kinematic, follows the
// transform that code sets and pushes what it meets. The colliders on its
// object and its descendants (below any nearer body) ride on it as one shape;
// one moved by code below the body moves on it, and the centre of mass stays
// where the colliders' joining put it. Values set before the body exists (or
// while its object is inactive) are kept and applied when it is made. NaN or
// infinite values are refused with a log line.
class RigidBody : public Component {
public:
    static void describe(FieldRegistrar<RigidBody>& r);

    bool isKinematic() const { return mIsKinematic; }
    void setKinematic(bool kinematic);
    float mass() const { return mMass.value; }  // kilograms
    void setMass(float mass);
    bool freezeRotation() const { return mFreezeRotation; }
    void setFreezeRotation(bool freeze);

    // Per second: each step divides the velocity by 1 + drag × 0.02.
    float drag() const { return mDrag; }
    void setDrag(float drag);
    float angularDrag() const { return mAngularDrag; }
    void setAngularDrag(float angularDrag);
    // rad/s; the angular velocity is held to it as each step begins. Infinity: no limit.
    float maxAngularVelocity() const { return mMaxAngularVelocity; }
    void setMaxAngularVelocity(float maxAngularVelocity);

    Vector3 velocity() const;  // m/s
    void setVelocity(Vector3 velocity);
    Vector3 angularVelocity() const;  // rad/s
    void setAngularVelocity(Vector3 angularVelocity);
    // Nothing happens while the body does not exist or is kinematic.
    void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void addAngularVelocityChange(Vector3 change);  // rad/s, whatever the mass
    // Zeroes both velocities.
    void stopMotion();

    // The first collider riding on it; null when none does.
    Collider* collider() const { return mColliders.empty() ? nullptr : mColliders.front(); }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsModule;
    friend class Collider;

    bool refuse(const char* what) const;
    // Checks a drag or a limit and keeps it in `field`; true when the body should hear of it.
    bool keepNotNegative(NotNegativeFloat& field, float value, const char* what);

    bool mIsKinematic = false;
    PositiveFloat mMass{1.0f};
    bool mFreezeRotation = false;
    Vector3 mVelocity{0.0f};         // the start value; the body's own once it exists
    Vector3 mAngularVelocity{0.0f};
    NotNegativeFloat mDrag{0.0f};
    NotNegativeFloat mAngularDrag{0.05f};
    NotNegativeFloat mMaxAngularVelocity{7.0f};

    PhysicsModule* mModule = nullptr;
    BodyId mId;
    std::vector<Collider*> mColliders;  // in the order they joined
    Vector3 mSyncedPosition{0.0f};
    Quaternion mSyncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 mVelocityBeforeStep{0.0f};  // for a collision's relative velocity
};

}  // namespace engine
