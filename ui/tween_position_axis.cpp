/*
 * Moves chosen axes of the local position by reading it, replacing the enabled components and
 * writing the whole vector back.
 */
#include "ui/tween_position_axis.h"

#include "engine/scene/field_registrar.h"
#include "engine/scene/transform.h"

namespace tw {

void TweenPositionAxis::applyTween() {
    const float p = progress();
    mPosition = mTransform->localPosition();
    const bool axes[3] = {XAxis, YAxis, ZAxis};
    for (int c = 0; c < 3; ++c) {
        // The end test skips the ease, so an enabled axis finishes on To even with a type such as
        // SinCurve.
        if (axes[c]) mPosition[c] = p >= 1.0f ? To[c] : TweenFloat(TweenType, From[c], To[c], p);
    }
    mTransform->setLocalPosition(mPosition);
}

void TweenPositionAxis::describe(engine::FieldRegistrar<TweenPositionAxis>& r) {
    describeTween(r);
    r.field("From", &TweenPositionAxis::From)
        .field("To", &TweenPositionAxis::To)
        .field("XAxis", &TweenPositionAxis::XAxis)
        .field("YAxis", &TweenPositionAxis::YAxis)
        .field("ZAxis", &TweenPositionAxis::ZAxis);
}

}  // namespace tw
