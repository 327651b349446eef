/*
 * Scales all axes with one ease. Cutting the progress at 1 keeps InExpo from growing beyond To
 * when the time runs over.
 */
#include "ui/tween_scale.h"

#include "engine/scene/field_registrar.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace tw {

void TweenScale::applyTween() {
    mTransform->setLocalScale(TweenVector3(TweenType, From, To, std::min(progress(), 1.0f)));
}

void TweenScale::describe(engine::FieldRegistrar<TweenScale>& r) {
    describeTween(r);
    r.field("From", &TweenScale::From).field("To", &TweenScale::To);
}

}  // namespace tw
