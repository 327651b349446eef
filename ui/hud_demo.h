#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"

namespace tw {

class Rumblet;
class UIManager2D;
class World;

// The HUD demo's stand-in for the ball and the stage flow: on a fixed
// timeline it names the stage, aims, charges and fires a shot, picks a fruit,
// shows the skill panel, clears the stage and ends the run; the input script
// presses the HUD's own buttons between those steps.
class HudDemo : public engine::Component {
protected:
    void awake() override;
    void start() override;

private:
    engine::Sequence play();
    // As the ball's charge step does every frame; `report` prints where the gauge went.
    void charge(UIManager2D& hud, Rumblet& ball, float power, bool report);

    engine::Ref<World> mWorld;
};

}  // namespace tw
