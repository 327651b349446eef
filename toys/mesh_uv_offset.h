#pragma once

#include "engine/base/math_types.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

namespace tw {

// Shifts the texture coordinates of its object's own mesh once, at creation.
class MeshUVOffset : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<MeshUVOffset>& r);

    engine::Vector2 Offset{0.0f};  // texture units

protected:
    void awake() override;
};

}  // namespace tw
