#pragma once

#include "core/world.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar.h"
#include "engine/ui/sprite.h"

#include <array>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace tw {

class UIButtonEX;

// The character select panel on the HUD's root, drawn by its child
// "CharaSelect": one button per party member ("Member00".."Member04") and
// "Cancel". A pick swaps the ball for that member; a pick, the cancel
// button or the back key closes it and lays the side buttons out again.
class UICharaSelect : public engine::Component {
public:
    static constexpr int cSlotCount = 5;

    static void describe(engine::FieldRegistrar<UICharaSelect>& r) { r.field("Angles", &UICharaSelect::Angles); }

    std::vector<engine::Sprite> Angles;

    void setup(World* world, engine::Transform& hudRoot);
    void rebindWorld(World& world) { mWorld = &world; }
    void invoke();
    bool isActive() const { return mActive; }

protected:
    void update() override;

private:
    void close(int pickedSlot);

    engine::Ref<World> mWorld;
    engine::Ref<engine::SceneObject> mPanel;
    std::array<engine::Ref<UIButtonEX>, cSlotCount> mMembers;
    engine::Ref<UIButtonEX> mCancel;
    bool mActive = false;
};

}  // namespace tw
