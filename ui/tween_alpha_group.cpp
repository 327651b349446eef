/*
 * Fades a canvas group: set-up looks the group up once, and applyTween gives it an alpha eased
 * from the progress. With no group, set-up logs it and applyTween does nothing.
 */
#include "ui/tween_alpha_group.h"

#include "engine/scene/field_registrar.h"
namespace tw {

void TweenAlphaGroup::onInit() {
    mCanvasGroup = getComponent<engine::CanvasGroup>();
    if (!mCanvasGroup) logMissingTarget("canvas group");
}

void TweenAlphaGroup::applyTween() {
    if (mCanvasGroup) mCanvasGroup->setAlpha(TweenFloat(TweenType, From, To, progress()));
}

void TweenAlphaGroup::describe(engine::FieldRegistrar<TweenAlphaGroup>& r) {
    describeTween(r);
    r.field("From", &TweenAlphaGroup::From).field("To", &TweenAlphaGroup::To);
}

}  // namespace tw
