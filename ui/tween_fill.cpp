#include "ui/tween_fill.h"

namespace tw {

void TweenFill::onInit() {
    mTarget = getComponent<engine::Image>();
    if (!mTarget) logMissingTarget("image");
}

void TweenFill::applyTween() {
    if (mTarget) mTarget->setFillAmount(TweenFloat(TweenType, From, To, progress()));
}

}  // namespace tw
