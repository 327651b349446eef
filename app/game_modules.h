#pragma once

#include "ball/ball_module.h"
#include "core/core_module.h"
#include "engine/loop/standard_modules.h"
#include "home/home_module.h"
#include "online/online_module.h"
#include "screens/screens_module.h"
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
          mBall(engine),
          mOnline(engine, mEngine.bundles()),
          mStage(engine, &mEngine.audio().kit(), &mEngine.render().quality()),
          mUIAnimation(engine),
          mScreens(engine),
          mHome(engine),
          mCore(engine) {}

    engine::StandardModules& engineModules() { return mEngine; }

private:
    engine::StandardModules mEngine;
    tw::BallModule mBall;
    tw::OnlineModule mOnline;
    tw::StageModule mStage;
    tw::UIAnimationModule mUIAnimation;
    tw::ScreensModule mScreens;
    tw::HomeModule mHome;
    tw::CoreModule mCore;
};

}  // namespace app
