#include "home/home_stage.h"

#include "ball/rumblet.h"
#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"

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

void HomeStage::describe(engine::FieldRegistrar<HomeStage>& r) {
    r.field("mPracticePos", &HomeStage::mPracticePos).field("mCenterPos", &HomeStage::mCenterPos);
}

}  // namespace tw
