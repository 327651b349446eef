#pragma once

#include "engine/base/math_types.h"
#include "engine/scene/field_registrar.h"
#include "ui/ui_tween.h"

namespace tw {

// Eases the local scale; the time is cut at 1 but the ease still runs there.
class TweenScale : public UITween {
public:
    static void describe(engine::FieldRegistrar<TweenScale>& r) {
        describeTween(r);
        r.field("From", &TweenScale::From).field("To", &TweenScale::To);
    }

    engine::Vector3 From{0.0f};
    engine::Vector3 To{0.0f};

protected:
    void applyTween() override;
};

}  // namespace tw
