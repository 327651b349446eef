#include "ui/tween_alpha_sprite.h"

namespace tw {

void TweenAlphaSprite::onInit() {
    mTarget = getComponent<engine::SpriteRenderer>();
    if (!mTarget) {
        logMissingTarget("sprite renderer");
        return;
    }
    mColor = mTarget->color();
    mColor.a = From;
}

void TweenAlphaSprite::applyTween() {
    if (!mTarget) return;
    mColor.a = TweenFloat(TweenType, From, To, progress());
    mTarget->setColor(mColor);
}

}  // namespace tw
