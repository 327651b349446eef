#pragma once

#include "core/world.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace tw {

// The talk, question and mini windows on "UIRootWindow". This form answers
// only what the HUD asks: whether the mini window is open.
class UIManagerWindow : public engine::Component {
public:
    void rebindWorld(World& world) { mWorld = &world; }
    bool isMiniActive() const { return mMiniActive; }
    void setMiniActive(bool active) { mMiniActive = active; }

private:
    engine::Ref<World> mWorld;
    bool mMiniActive = false;
};

}  // namespace tw
