/*
 * Moves a UI rect's anchored position along the enabled axes. Set-up turns relative end points
 * into absolute ones, which applyTween then reads directly.
 */
#include "ui/tween_position_anchored.h"

#include "engine/scene/field_registrar.h"
namespace tw {

void TweenPositionAnchored::onInit() {
    mRect = getComponent<engine::RectTransform>();
    if (!mRect) {
        logMissingTarget("RectTransform");
        return;
    }
    if (IsRelative) {
        // Both ends use the same starting point: a rect at x = 100 turns From.x = -50 into 50 and
        // To.x = 0 into 100.
        From += mRect->anchoredPosition();
        To += mRect->anchoredPosition();
    }
}

void TweenPositionAnchored::applyTween() {
    if (!mRect) return;
    const float p = progress();
    // Read afresh so that a disabled axis is written back with its current value, not an old one.
    mPosition = mRect->anchoredPosition();
    const bool axes[2] = {XAxis, YAxis};
    for (int c = 0; c < 2; ++c) {
        if (axes[c]) mPosition[c] = p >= 1.0f ? To[c] : TweenFloat(TweenType, From[c], To[c], p);
    }
    mRect->setAnchoredPosition(mPosition);
}

void TweenPositionAnchored::describe(engine::FieldRegistrar<TweenPositionAnchored>& r) {
    describeTween(r);
    r.field("From", &TweenPositionAnchored::From)
        .field("To", &TweenPositionAnchored::To)
        .field("XAxis", &TweenPositionAnchored::XAxis)
        .field("YAxis", &TweenPositionAnchored::YAxis)
        .field("IsRelative", &TweenPositionAnchored::IsRelative);
}

}  // namespace tw
