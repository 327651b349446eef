#pragma once

#include "ball/rumblet_manager.h"
#include "engine/platform/app_info.h"
#include "engine/platform/application.h"
#include "engine/platform/game_services.h"
#include "engine/platform/local_notifications.h"
#include "engine/platform/platform_callbacks.h"
#include "engine/platform/store_client.h"
#include "home/home_stage.h"
#include "online/debug_engine.h"
#include "screens/local_notifier.h"
#include "screens/ui_messages.h"
#include "stage/save_data_manager.h"
#include "stage/scenario_player.h"

namespace tw::testing {

// Every class-wide table of the game as at program start, so a test (or
// a second run inside one test) depends on nothing an earlier one left.
inline void resetClassWideState() {
    SaveDataManager::reset();
    engine::PlatformCallbacks::reset();
    engine::StoreClient::reset();
    engine::GameServices::reset();
    engine::AppInfo::reset();
    UIMessages::reset();
    ScenarioPlayer::reset();
    RumbletManager::reset();
    engine::Application::reset();
    LocalNotifier::reset();
    engine::LocalNotifications::reset();
    DebugEngine::reset();
    HomeStage::reset();
}

}  // namespace tw::testing
