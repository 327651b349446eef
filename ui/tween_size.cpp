#include "ui/tween_size.h"

namespace tw {

void TweenSize::onInit() {
    mRect = getComponent<engine::RectTransform>();
    if (!mRect) logMissingTarget("RectTransform");
}

void TweenSize::applyTween() {
    if (!mRect) return;
    const float p = progress();
    const float x = TweenFloat(TweenType, From.x, To.x, p);
    const float y = TweenFloat(TweenType, From.y, To.y, p);
    mRect->setSizeDelta({x, y});
}

}  // namespace tw
