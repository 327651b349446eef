/*
 * Fills an image over time: set-up finds the image, and applyTween sets its fill amount from the
 * eased progress, or does nothing when there is no image.
 */
#include "ui/tween_fill.h"

#include "engine/scene/field_registrar.h"
namespace tw {

void TweenFill::onInit() {
    mTarget = getComponent<engine::Image>();
    if (!mTarget) logMissingTarget("image");
}

void TweenFill::applyTween() {
    if (mTarget) mTarget->setFillAmount(TweenFloat(TweenType, From, To, progress()));
}

void TweenFill::describe(engine::FieldRegistrar<TweenFill>& r) {
    describeTween(r);
    r.field("From", &TweenFill::From).field("To", &TweenFill::To);
}

}  // namespace tw
