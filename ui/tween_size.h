#pragma once

#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/field_registrar.h"
#include "engine/ui/rect_transform.h"
#include "ui/ui_tween.h"

namespace tw {

// Eases the size of the object's UI rect (its size beyond the anchors).
class TweenSize : public UITween {
public:
    static void describe(engine::FieldRegistrar<TweenSize>& r) {
        describeTween(r);
        r.field("From", &TweenSize::From).field("To", &TweenSize::To);
    }

    engine::Vector2 From{0.0f};
    engine::Vector2 To{0.0f};

protected:
    void onInit() override;
    void applyTween() override;

private:
    engine::Ref<engine::RectTransform> mRect;
};

}  // namespace tw
