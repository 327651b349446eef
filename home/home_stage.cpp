#include "home/home_stage.h"

#include "ball/rumblet.h"
#include "ball/rumblet_cam.h"
#include "core/game_utility_scene.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "online/network/network_request.h"
#include "online/season/season_event.h"

#include <string>

namespace tw {

void HomeStage::enterShop(HomeAreaKind kind, Rumblet& ball, int) {
    mCurrentArea = kind;
    ball.setFreeze(true);
    engine::Log::info("[HomeStage] shop " + std::string(enumName(kind)) + " opened");
}

void HomeStage::enterNextAdventure(Rumblet& ball, int stage) {
    mCurrentArea = HomeAreaKind::Route;
    ball.setFreeze(true);
    engine::Log::info("[HomeStage] next adventure " + std::to_string(stage) + " asked");
}

void HomeStage::start() {
    networkRequest = sceneObject().getComponent<NetworkRequest>();
    engine::SceneManager& scenes = sceneObject().manager();
    seasonEvent = GameUtility::findComponent<SeasonEvent>(scenes, "UIRootChristmas");
    if (World* world = GameUtility::findComponent<World>(scenes, "_World"); world && seasonEvent) {
        seasonEvent->adjustTree(*world);
    }
    if (networkRequest) (void)startSequence(seq_CheckVersion(), "seq_CheckVersion");
}

engine::Sequence HomeStage::seq_CheckVersion() {
    std::shared_ptr<const NetworkExchange> answer = networkRequest->init("/pipw/version/last", false)
                                                        .addField("os", "android")
                                                        .execute();
    co_await engine::wait::until([&answer] { return answer->isDone(); });
    if (answer->isSucceed()) latestVersion = answer->parseBody("ver");
}

engine::Sequence HomeStage::seq_HomeCamera(RumbletCam& camera) {
    engine::Ref<RumbletCam> held = &camera;
    constexpr float cFieldOfView = 36.0f;
    while (held) {
        held->updateHomeCamera(mCameraTargetPos, mCameraTargetRot, cFieldOfView);
        co_await engine::wait::frame();
    }
}

void HomeStage::describe(engine::FieldRegistrar<HomeStage>& r) {
    r.field("mPracticePos", &HomeStage::mPracticePos).field("mCenterPos", &HomeStage::mCenterPos);
}

}  // namespace tw
