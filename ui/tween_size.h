#pragma once

#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/ui/rect_transform.h"
#include "ui/ui_tween.h"

namespace tw {

// Eases the size of the object's UI rect (its size beyond the anchors).
class TweenSize : public UITween {
public:
    static void describe(engine::FieldRegistrar<TweenSize>& r);

    engine::Vector2 From{0.0f};
    engine::Vector2 To{0.0f};

protected:
    void onInit() override;
    void applyTween() override;

private:
    engine::Ref<engine::RectTransform> mRect;
};

}  // namespace tw
