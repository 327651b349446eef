/*
 * Adds the screen capture and the game's modules to an engine by type, in one fixed order from the
 * capture to the core module.
 */
#include "app/game_modules.h"

#include "ball/ball_module.h"
#include "bosses/bosses_module.h"
#include "core/core_module.h"
#include "engine/loop/engine.h"
#include "engine/render/screen_capture.h"
#include "home/home_module.h"
#include "online/online_module.h"
#include "screens/screens_module.h"
#include "stage/stage_module.h"
#include "toys/toys_module.h"
#include "ui/ui_animation_module.h"

namespace app {

// Each call adds new modules without checking for earlier ones, so call this once for an engine.
void addGameModules(engine::Engine& engine) {
    engine.add<engine::ScreenCapture>();
    engine.add<tw::BallModule>();
    engine.add<tw::OnlineModule>();
    engine.add<tw::StageModule>();
    engine.add<tw::ToysModule>();
    engine.add<tw::BossesModule>();
    engine.add<tw::UIAnimationModule>();
    engine.add<tw::ScreensModule>();
    engine.add<tw::HomeModule>();
    engine.add<tw::CoreModule>();
}

}  // namespace app
