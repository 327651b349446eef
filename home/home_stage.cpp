#include "home/home_stage.h"

#include "ball/rumblet.h"
#include "ball/rumblet_cam.h"
#include "core/game_utility_scene.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "stage/sequence_data.h"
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

void HomeStage::showShopButtonBase() {
    mShopButtonsShown = true;
    engine::Log::info("[HomeStage] shop buttons shown");
}

void HomeStage::hideShopButtonBase() {
    mShopButtonsShown = false;
    engine::Log::info("[HomeStage] shop buttons hidden");
}

void HomeStage::setAreaVisible(bool visible) {
    mAreaVisible = visible;
    engine::Log::info(std::string("[HomeStage] area display ") + (visible ? "shown" : "hidden"));
}

void HomeStage::setStardustVisible(bool visible) {
    mStardustVisible = visible;
    engine::Log::info(std::string("[HomeStage] stardust display ") + (visible ? "shown" : "hidden"));
}

engine::Sprite HomeStage::getItemSprite(ItemID kind) const {
    const int value = static_cast<int>(kind);
    if (value < 0 || value >= static_cast<int>(ItemSpriteList.size())) {
        engine::Log::warning("[HomeStage] getItemSprite: no picture for item " + std::to_string(value));
        return {};
    }
    return ItemSpriteList[static_cast<std::size_t>(value)];
}

void HomeStage::adjustAthletics() {
    // Piece i's shop flag; slot 5 has no piece.
    static constexpr std::array<std::uint64_t, 7> cFlags{0x10, 0x20, 0x40, 0x80, 0x100, 0, 0x400};
    const SequenceData& data = SequenceData::GetInstance();
    if (engine::SceneObject* barricade = athleticBarricade.get()) barricade->setActive(!data.isShopFlag(cFlags[0]));
    for (std::size_t i = 0; i < athleticParts.size() && i < cFlags.size(); ++i) {
        engine::SceneObject* piece = athleticParts[i].get();
        if (piece && cFlags[i] != 0) piece->setActive(data.isShopFlag(cFlags[i]));
    }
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
    r.field("mPracticePos", &HomeStage::mPracticePos)
        .field("mCenterPos", &HomeStage::mCenterPos)
        .field("ItemSpriteList", &HomeStage::ItemSpriteList)
        .field("athleticBarricade", &HomeStage::athleticBarricade)
        .field("athleticParts", &HomeStage::athleticParts);
}

}  // namespace tw
