/*
 * Scales chosen axes by changing them in a copy of the current scale and writing that back.
 */
#include "ui/tween_scale_axis.h"

#include "engine/scene/field_registrar.h"
#include "engine/scene/transform.h"

namespace tw {

void TweenScaleAxis::applyTween() {
    const float p = progress();
    engine::Vector3 scale = mTransform->localScale();
    const bool axes[3] = {XAxis, YAxis, ZAxis};
    for (int c = 0; c < 3; ++c) {
        // The ease also decides the value at the end: at progress 1 SinCurve gives about From, not
        // To. Random draws separately for each enabled axis.
        if (axes[c]) scale[c] = TweenFloat(TweenType, From[c], To[c], p);
    }
    mTransform->setLocalScale(scale);
}

void TweenScaleAxis::describe(engine::FieldRegistrar<TweenScaleAxis>& r) {
    describeTween(r);
    r.field("From", &TweenScaleAxis::From)
        .field("To", &TweenScaleAxis::To)
        .field("XAxis", &TweenScaleAxis::XAxis)
        .field("YAxis", &TweenScaleAxis::YAxis)
        .field("ZAxis", &TweenScaleAxis::ZAxis);
}

}  // namespace tw
