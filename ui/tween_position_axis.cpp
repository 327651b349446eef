#include "ui/tween_position_axis.h"

#include "engine/scene/transform.h"

namespace tw {

void TweenPositionAxis::applyTween() {
    const float p = progress();
    mPosition = mTransform->localPosition();
    const bool axes[3] = {XAxis, YAxis, ZAxis};
    for (int c = 0; c < 3; ++c) {
        if (axes[c]) mPosition[c] = p >= 1.0f ? To[c] : TweenFloat(TweenType, From[c], To[c], p);
    }
    mTransform->setLocalPosition(mPosition);
}

}  // namespace tw
