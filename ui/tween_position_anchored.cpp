#include "ui/tween_position_anchored.h"

namespace tw {

void TweenPositionAnchored::onInit() {
    mRect = getComponent<engine::RectTransform>();
    if (!mRect) {
        logMissingTarget("RectTransform");
        return;
    }
    if (IsRelative) {
        From += mRect->anchoredPosition();
        To += mRect->anchoredPosition();
    }
}

void TweenPositionAnchored::applyTween() {
    if (!mRect) return;
    const float p = progress();
    mPosition = mRect->anchoredPosition();
    const bool axes[2] = {XAxis, YAxis};
    for (int c = 0; c < 2; ++c) {
        if (axes[c]) mPosition[c] = p >= 1.0f ? To[c] : TweenFloat(TweenType, From[c], To[c], p);
    }
    mRect->setAnchoredPosition(mPosition);
}

}  // namespace tw
