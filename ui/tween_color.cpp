/*
 * Eases a label's or image's whole colour, taking nothing from the colour it had before. Set-up
 * chooses the target, and the tween steps write to it through the shared graphic type.
 */
#include "ui/tween_color.h"

#include "engine/scene/field_registrar.h"
#include "engine/ui/image.h"
#include "engine/ui/plain_text_label.h"

namespace tw {

void TweenColor::onInit() {
    if (auto* label = getComponent<engine::PlainTextLabel>()) {
        mTarget = label;
    } else if (auto* image = getComponent<engine::Image>()) {
        mTarget = image;
        mIsText = false;
    } else {
        logMissingTarget("plain text label or image");
        return;
    }
    // Written straight away, so the old colour is gone before any tween step runs.
    mTarget->setColor(From);
}

// One ease per channel, in this order: with Random each channel draws its own.
void TweenColor::applyTween() {
    if (!mTarget) return;
    // Read once so that all four channels are eased for the same moment.
    const float p = progress();
    const float r = TweenFloat(TweenType, From.r, To.r, p);
    const float g = TweenFloat(TweenType, From.g, To.g, p);
    const float b = TweenFloat(TweenType, From.b, To.b, p);
    const float a = TweenFloat(TweenType, From.a, To.a, p);
    mTarget->setColor({r, g, b, a});
}

void TweenColor::describe(engine::FieldRegistrar<TweenColor>& r) {
    describeTween(r);
    r.field("From", &TweenColor::From).field("To", &TweenColor::To);
}

}  // namespace tw
