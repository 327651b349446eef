#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"

namespace tw {

class UIGameMenu;
class World;

// The menu demo's host, in place of the HUD's menu button, the ball's game
// over and the stage clear: reminders are scheduled, the stage menu opens
// and its options replace it, the rescue is offered and spun, and the
// members count up their experience.
class MenuDemo : public engine::Component {
protected:
    void start() override;

private:
    engine::Sequence play();
    engine::Sequence askMenu();
    engine::Sequence offerRescue();
    engine::Sequence showMemberLevels();

    engine::Ref<World> mWorld;
    engine::Ref<UIGameMenu> mMenu;
};

}  // namespace tw
