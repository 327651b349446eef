#pragma once

#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/ui/rect_transform.h"
#include "ui/ui_tween.h"

namespace tw {

// Eases the enabled axes of the UI rect's anchored position, landing exactly
// on To; the other axis keeps what it holds. IsRelative makes From and To
// offsets from where the rect stands at set-up (the fields then hold the
// absolute values).
class TweenPositionAnchored : public UITween {
public:
    static void describe(engine::FieldRegistrar<TweenPositionAnchored>& r);

    engine::Vector2 From{0.0f};
    engine::Vector2 To{0.0f};
    bool XAxis = true;
    bool YAxis = true;
    bool IsRelative = false;

protected:
    void onInit() override;
    void applyTween() override;

private:
    engine::Ref<engine::RectTransform> mRect;
    engine::Vector2 mPosition{0.0f};  // the last position written
};

}  // namespace tw
