#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/physics_field_values.h"

namespace engine {

// A box of full edge lengths `size`, scaled with the object.
class BoxCollider : public Collider {
public:
    static void describe(FieldRegistrar<BoxCollider>& r);

    Vector3 size() const { return mSize.value; }  // metres, before scale
    void setSize(Vector3 size);
    Vector3 center() const { return mCenter; }
    void setCenter(Vector3 center);

protected:
    ColliderShape worldShape(Vector3 scale) const override;
    Vector3 shapeCenter() const override { return mCenter; }

private:
    PositiveSize mSize{Vector3(1.0f)};
    Vector3 mCenter{0.0f};
};

}  // namespace engine
