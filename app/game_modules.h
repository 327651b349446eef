#pragma once

#include "core/core_module.h"
#include "engine/loop/standard_modules.h"
#include "stage/stage_module.h"
#include "ui/ui_animation_module.h"

namespace app {

// Every module a game run needs: the engine's standard set, then the game's
// own component types. The runner and the whole-game tests make one beside
// their Engine, before the first scene loads.
class GameModules {
public:
    explicit GameModules(engine::Engine& engine)
        : mEngine(engine),
          mStage(engine, &mEngine.audio().kit(), &mEngine.render().quality()),
          mUIAnimation(engine),
          mCore(engine) {}

    engine::StandardModules& engineModules() { return mEngine; }

private:
    engine::StandardModules mEngine;
    tw::StageModule mStage;
    tw::UIAnimationModule mUIAnimation;
    tw::CoreModule mCore;
};

}  // namespace app
