/*
 * Turns the object by easing the angles as plain numbers before making the rotation. Linear from 0
 * to 350 therefore goes the long way, through 175.
 */
#include "ui/tween_rotation.h"

#include "engine/base/quaternion_math.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/transform.h"

namespace tw {

void TweenRotation::applyTween() {
    mTransform->setLocalRotation(engine::euler(TweenVector3(TweenType, From, To, progress())));
}

void TweenRotation::describe(engine::FieldRegistrar<TweenRotation>& r) {
    describeTween(r);
    r.field("From", &TweenRotation::From).field("To", &TweenRotation::To);
}

}  // namespace tw
