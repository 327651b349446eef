/*
 * Points the home camera at fixed places and switches the expression of the current area's
 * shopkeeper.
 */
#include "home/home_stage.h"

#include "engine/base/log.h"
#include "ui/ui_controller_switcher.h"

#include <string>

namespace tw {

void HomeStage::backToBuddyCamera() {
    setCameraTarget(mBuddyCameraPos, mBuddyCameraRot);
    engine::Log::info("[HomeStage] camera to the buddy shop");
}

void HomeStage::backToCircleCamera() {
    setCameraTarget(mCircleCameraPos, mCircleCameraRot);
    engine::Log::info("[HomeStage] camera to the buddy circle");
}

// A repeated expression is dropped, so callers may ask for it freely without restarting the
// animation.
void HomeStage::emote(int, int expression) {
    if (expression == mLastEmote) return;
    mLastEmote = expression;
    // Only the Fruits and Buddy areas have a keeper; elsewhere no animation is switched.
    UIControllerSwitcher* keeper = mCurrentArea == HomeAreaKind::Fruits  ? mFruitsKeeperEmotes.get()
                                   : mCurrentArea == HomeAreaKind::Buddy ? mBuddyKeeperEmotes.get()
                                                                         : nullptr;
    if (!keeper) return;
    keeper->switchAnimation(expression);
    engine::Log::info("[HomeStage] " + std::string(enumName(mCurrentArea)) + " keeper expression " +
                      std::to_string(expression));
}

}  // namespace tw
