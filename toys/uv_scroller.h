#pragma once

#include "engine/base/math_types.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <memory>

namespace engine {
class Material;
}

namespace tw {

// Scrolls the main texture of its renderer's material (water, a conveyor).
class UVScroller : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<UVScroller>& r);

    float cScrollSpeedX = 0.25f;  // 1 is 50 textures a second
    float cScrollSpeedY = 0.25f;
    bool cUseSharedMaterial = false;  // scroll every user of the material

    engine::Vector2 offset() const { return mOffset; }

protected:
    void awake() override;
    void update() override;

private:
    std::shared_ptr<engine::Material> mMaterial;
    engine::Vector2 mOffset{0.0f};  // each part in [0, 1)
};

}  // namespace tw
