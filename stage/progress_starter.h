#pragma once

#include "engine/scene/component.h"

namespace tw {

// Brings up the progress store at its creation, as the game's first scene
// does: the store loads the save (or sets up a new game) before this
// scene's first frame and stays for every scene after it.
class ProgressStarter : public engine::Component {
protected:
    void awake() override;
};

}  // namespace tw
