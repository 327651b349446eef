#pragma once

#include "engine/base/keyed_curve.h"
#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/ui/rect_transform.h"
#include "ui/ui_tween.h"

namespace tw {

// Moves the UI rect's anchored position with one authored curve per axis;
// TweenType plays no part. A curve that overshoots is cut at From or To.
class TweenPositionAnchoredC : public UITween {
public:
    static void describe(engine::FieldRegistrar<TweenPositionAnchoredC>& r);

    engine::Vector2 From{0.0f};
    engine::Vector2 To{0.0f};
    engine::KeyedCurve XCurve = engine::KeyedCurve::easeInOut();
    engine::KeyedCurve YCurve = engine::KeyedCurve::easeInOut();

protected:
    void onInit() override;
    void applyTween() override;

private:
    engine::Ref<engine::RectTransform> mRect;
    engine::Vector2 mPosition{0.0f};  // the last position written
};

}  // namespace tw
