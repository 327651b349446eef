/*
 * Resizes a UI rect by easing width and height separately from one progress reading, so Random
 * gives each its own draw. Without a rect, set-up logs and applyTween returns early.
 */
#include "ui/tween_size.h"

#include "engine/scene/field_registrar.h"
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

void TweenSize::describe(engine::FieldRegistrar<TweenSize>& r) {
    describeTween(r);
    r.field("From", &TweenSize::From).field("To", &TweenSize::To);
}

}  // namespace tw
