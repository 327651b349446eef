/*
 * Moves the local position; from progress 1 on it writes To without calling the ease, so even
 * Random or SinCurve finishes on To.
 */
#include "ui/tween_position.h"

#include "engine/scene/field_registrar.h"
#include "engine/scene/transform.h"

namespace tw {

void TweenPosition::applyTween() {
    const float p = progress();
    mTransform->setLocalPosition(p >= 1.0f ? To : TweenVector3(TweenType, From, To, p));
}

void TweenPosition::describe(engine::FieldRegistrar<TweenPosition>& r) {
    describeTween(r);
    r.field("From", &TweenPosition::From).field("To", &TweenPosition::To);
}

}  // namespace tw
