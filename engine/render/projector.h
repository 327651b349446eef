#pragma once

#include "engine/render/material.h"
#include "engine/render/ranged_float.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <memory>

namespace engine {

// Casts its material (a blob shadow) along its object's forward over an
// orthographic square. Data only: the pose is its object's transform.
class Projector : public Component {
public:
    // World units; half the height of the projected square.
    struct SizeBounds {
        static constexpr float cMin = 0.001f;
        static constexpr float cMax = cNoUpperBound;
    };
    using OrthographicSize = RangedFloat<SizeBounds>;

    static void describe(FieldRegistrar<Projector>& r);

    float orthographicSize() const { return mOrthographicSize; }
    // Below the minimum, infinite or NaN is refused with a warning.
    void setOrthographicSize(float size);

    const std::shared_ptr<Material>& material() const { return mMaterial; }
    void setMaterial(std::shared_ptr<Material> material) { mMaterial = std::move(material); }

private:
    OrthographicSize mOrthographicSize{1.0f};
    std::shared_ptr<Material> mMaterial;
};

}  // namespace engine
