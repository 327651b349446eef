#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/physics_field_values.h"

namespace engine {

// A ball; the radius scales with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    static void describe(FieldRegistrar<SphereCollider>& r);

    float radius() const { return mRadius.value; }  // metres, before scale
    void setRadius(float radius);
    Vector3 center() const { return mCenter; }  // the object's local space
    void setCenter(Vector3 center);

protected:
    ColliderShape worldShape(Vector3 scale) const override;
    Vector3 shapeCenter() const override { return mCenter; }

private:
    PositiveFloat mRadius{0.5f};
    Vector3 mCenter{0.0f};
};

}  // namespace engine
