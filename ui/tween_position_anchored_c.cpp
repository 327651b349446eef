#include "ui/tween_position_anchored_c.h"

#include <algorithm>

namespace tw {
namespace {

float lerpClamped(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void TweenPositionAnchoredC::onInit() {
    mRect = getComponent<engine::RectTransform>();
    if (!mRect) {
        logMissingTarget("RectTransform");
        return;
    }
    mPosition = mRect->anchoredPosition();
}

// The curves read the progress uncut.
void TweenPositionAnchoredC::applyTween() {
    if (!mRect) return;
    const float p = progress();
    mPosition.x = lerpClamped(From.x, To.x, XCurve.evaluate(p));
    mPosition.y = lerpClamped(From.y, To.y, YCurve.evaluate(p));
    mRect->setAnchoredPosition(mPosition);
}

}  // namespace tw
