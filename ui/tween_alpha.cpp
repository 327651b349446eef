/*
 * Fades a label or image by writing back its own colour with an eased alpha. Set-up picks the
 * target and caches that colour; the tween steps reuse the cache and do nothing when no target was
 * found.
 */
#include "ui/tween_alpha.h"

#include "engine/scene/field_registrar.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace tw {

void TweenAlpha::onInit() {
    if (auto* label = getComponent<engine::TextLabel>()) {
        mTarget = label;
    } else if (auto* image = getComponent<engine::Image>()) {
        mTarget = image;
        mIsText = false;
    } else {
        logMissingTarget("text label or image");
        return;
    }
    mColor = mTarget->color();
    // Changes the cached copy alone, so the graphic keeps its own alpha until applyTween runs.
    mColor.a = From;
}

void TweenAlpha::applyTween() {
    if (!mTarget) return;
    mColor.a = TweenFloat(TweenType, From, To, progress());
    mTarget->setColor(mColor);
}

void TweenAlpha::describe(engine::FieldRegistrar<TweenAlpha>& r) {
    describeTween(r);
    r.field("From", &TweenAlpha::From).field("To", &TweenAlpha::To);
}

}  // namespace tw
