/*
 * Moves a UI rect by giving one progress value to two curves, whose results set how far x and y
 * have gone from From to To.
 */
#include "ui/tween_position_anchored_c.h"

#include "engine/scene/field_registrar.h"
#include <algorithm>

namespace tw {
namespace {

// Cuts the curve's result, not the time: from 0 to 10, a result of 1.2 gives 10 and -0.2 gives 0.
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
    // Both axes are replaced on every step, so a position set by other code does not last.
    mPosition.x = lerpClamped(From.x, To.x, XCurve.evaluate(p));
    mPosition.y = lerpClamped(From.y, To.y, YCurve.evaluate(p));
    mRect->setAnchoredPosition(mPosition);
}

void TweenPositionAnchoredC::describe(engine::FieldRegistrar<TweenPositionAnchoredC>& r) {
    describeTween(r);
    r.field("From", &TweenPositionAnchoredC::From)
        .field("To", &TweenPositionAnchoredC::To)
        .field("XCurve", &TweenPositionAnchoredC::XCurve)
        .field("YCurve", &TweenPositionAnchoredC::YCurve);
}

}  // namespace tw
