#include "ui/tween_blink.h"

#include "engine/base/time.h"
#include "engine/scene/field_registrar.h"

namespace tw {

void TweenBlink::onReset() {
    show(true);
    mNextToggleTime = engine::Time::time() + Wait;
}

void TweenBlink::onDone() { show(false); }

void TweenBlink::onInit() {
    mRenderer = getComponent<engine::MeshRenderer>();
    mImage = getComponent<engine::Image>();
    if (!mRenderer && !mImage) logMissingTarget("mesh renderer or image");
    onReset();
}

// At most one toggle a frame, timed from the frame it happened in: a late
// frame is not caught up.
void TweenBlink::applyTween() {
    const float now = engine::Time::time();
    if (now < mNextToggleTime) return;
    mNextToggleTime = now + Interval;
    show(!mIsVisible);
}

void TweenBlink::show(bool visible) {
    mIsVisible = visible;
    if (mRenderer) mRenderer->setEnabled(visible);
    if (mImage) mImage->setEnabled(visible);
}

void TweenBlink::describe(engine::FieldRegistrar<TweenBlink>& r) {
    describeTween(r);
    r.field("Wait", &TweenBlink::Wait).field("Interval", &TweenBlink::Interval);
}

}  // namespace tw
