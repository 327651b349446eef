#include "ui/tween_alpha_group.h"

namespace tw {

void TweenAlphaGroup::onInit() {
    mCanvasGroup = getComponent<engine::CanvasGroup>();
    if (!mCanvasGroup) logMissingTarget("canvas group");
}

void TweenAlphaGroup::applyTween() {
    if (mCanvasGroup) mCanvasGroup->setAlpha(TweenFloat(TweenType, From, To, progress()));
}

}  // namespace tw
