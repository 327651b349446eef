#pragma once

#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/ui/rect_transform.h"
#include "ui/ui_tween.h"

namespace tw {

// Eases the UI rect's corner offsets: A is the lower-left offset, B the inset
// of the upper-right corner, measured inward. A negative component stands
// for a whole screen (layouts are 1136 units high; widths follow the screen's
// aspect) and is resolved once, at set-up, into the field itself.
class TweenOffsetMinMax : public UITween {
public:
    static void describe(engine::FieldRegistrar<TweenOffsetMinMax>& r);

    static constexpr float cLayoutHeight = 1136.0f;  // canvas units

    engine::Vector2 FromA{0.0f};
    engine::Vector2 ToA{0.0f};
    engine::Vector2 FromB{0.0f};
    engine::Vector2 ToB{0.0f};

protected:
    void onInit() override;
    void applyTween() override;

private:
    engine::Ref<engine::RectTransform> mRect;
};

}  // namespace tw
