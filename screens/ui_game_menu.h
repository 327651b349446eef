#pragma once

#include "engine/scene/component.h"

namespace tw {

// The game menu panel, the HUD's child "GameMenu". This form only answers
// whether it is open; the menu comes with its own sequence.
class UIGameMenu : public engine::Component {
public:
    bool isActive() const { return mActive; }

private:
    bool mActive = false;
};

}  // namespace tw
