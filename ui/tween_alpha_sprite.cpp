/*
 * Fades a sprite through a colour cached at set-up, whose alpha is replaced on every tween step.
 */
#include "ui/tween_alpha_sprite.h"

#include "engine/scene/field_registrar.h"
namespace tw {

void TweenAlphaSprite::onInit() {
    mTarget = getComponent<engine::SpriteRenderer>();
    if (!mTarget) {
        logMissingTarget("sprite renderer");
        return;
    }
    mColor = mTarget->color();
    // The sprite itself is not touched here and keeps its own alpha until the first applyTween.
    mColor.a = From;
}

void TweenAlphaSprite::applyTween() {
    if (!mTarget) return;
    mColor.a = TweenFloat(TweenType, From, To, progress());
    mTarget->setColor(mColor);
}

void TweenAlphaSprite::describe(engine::FieldRegistrar<TweenAlphaSprite>& r) {
    describeTween(r);
    r.field("From", &TweenAlphaSprite::From).field("To", &TweenAlphaSprite::To);
}

}  // namespace tw
