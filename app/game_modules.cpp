#include "app/game_modules.h"

#include "ball/ball_module.h"
#include "core/core_module.h"
#include "engine/loop/engine.h"
#include "home/home_module.h"
#include "online/online_module.h"
#include "screens/screens_module.h"
#include "stage/stage_module.h"
#include "ui/ui_animation_module.h"

namespace app {

void addGameModules(engine::Engine& engine) {
    engine.add<tw::BallModule>();
    engine.add<tw::OnlineModule>();
    engine.add<tw::StageModule>();
    engine.add<tw::UIAnimationModule>();
    engine.add<tw::ScreensModule>();
    engine.add<tw::HomeModule>();
    engine.add<tw::CoreModule>();
}

}  // namespace app
