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

void HomeStage::describe(engine::FieldRegistrar<HomeStage>& r) {
    r.field("mPracticePos", &HomeStage::mPracticePos).field("mCenterPos", &HomeStage::mCenterPos);
}

}  // namespace tw
