#pragma once

#include "engine/base/math_types.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_field_values.h"
#include "engine/physics/physics_ids.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <string>
#include <string_view>

namespace engine {

class PhysicsModule;
class RigidBody;

// A shape in the physics world, placed by its object's transform. It rides on
// the nearest RigidBody of its object or an ancestor, else it is static.
// Tag and layer are the object's; a layer changed by code is picked up before
// the next step or query. Disabling it (or its object) takes it out of
// queries and contacts at once, without exit events.
class Collider : public Component {
public:
    bool isTrigger() const { return mIsTrigger; }
    void setTrigger(bool trigger);
    float friction() const { return mFriction; }
    void setFriction(float friction);
    float restitution() const { return mRestitution; }
    void setRestitution(float restitution);
    // Metres of lever against rolling; averaged with the other side's. A
    // ball needs some to come to rest.
    float rollingFriction() const { return mRollingFriction; }
    void setRollingFriction(float rollingFriction);

    // The body it rides on; null for a static collider.
    RigidBody* attachedRigidbody() const { return mBody; }
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;
    int layer() const;

protected:
    template <class C>
    static void describeCollider(FieldRegistrar<C>& r) {
        r.template field<bool>("mIsTrigger", &Collider::mIsTrigger)
            .template field<float>("mFriction", &Collider::mFriction)
            .template field<float>("mRestitution", &Collider::mRestitution)
            .template field<NotNegativeFloat>("mRollingFriction", &Collider::mRollingFriction);
    }

    // The shape in world units for the object's scale.
    virtual ColliderShape worldShape(Vector3 scale) const = 0;
    // False while there is nothing to build (a mesh not yet given).
    virtual bool hasShape() const { return true; }
    // Local offset of the shape from the object's origin, before scale.
    virtual Vector3 shapeCenter() const { return Vector3(0.0f); }
    // After a change of shape the world collider is made again, so its
    // contacts start over with an enter.
    void rebuild();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsModule;

    bool mIsTrigger = false;
    float mFriction = 0.6f;     // averaged with the other side's
    float mRestitution = 0.0f;  // likewise
    NotNegativeFloat mRollingFriction{0.0f};

    PhysicsModule* mModule = nullptr;
    ColliderId mId;
    RigidBody* mBody = nullptr;
    // The transform as last pushed, to notice moves by code; on a body, the
    // shape's place in the body's frame.
    Vector3 mSyncedPosition{0.0f};
    Quaternion mSyncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 mSyncedScale{1.0f};
    int mSyncedLayer = 0;
};

}  // namespace engine
