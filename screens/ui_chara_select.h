#pragma once

#include "core/world.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar.h"
#include "engine/ui/sprite.h"

#include <vector>

namespace engine {
class Transform;
}

namespace tw {

// The character select panel on the HUD's root. This form keeps the World
// and the open flag; the panel itself comes with the character change.
class UICharaSelect : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<UICharaSelect>& r) { r.field("Angles", &UICharaSelect::Angles); }

    // Units: a name plate for a name of that laid-out width.
    static float GetNameWidth(float textWidth) { return textWidth < 280.0f ? 520.0f : 640.0f; }

    std::vector<engine::Sprite> Angles;  // one per ShotAngle, in value order

    // The panel is built from the HUD root's child "CharaSelect" once it exists.
    void setup(World* world, engine::Transform& /*hudRoot*/) { mWorld = world; }
    void rebindWorld(World& world) { mWorld = &world; }
    void invoke() { mActive = true; }
    bool isActive() const { return mActive; }

private:
    engine::Ref<World> mWorld;
    bool mActive = false;
};

}  // namespace tw
