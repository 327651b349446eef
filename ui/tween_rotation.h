#pragma once

#include "engine/base/math_types.h"
#include "engine/scene/field_registrar.h"
#include "ui/ui_tween.h"

namespace tw {

// Eases the local rotation through Euler angles in degrees.
class TweenRotation : public UITween {
public:
    static void describe(engine::FieldRegistrar<TweenRotation>& r) {
        describeTween(r);
        r.field("From", &TweenRotation::From).field("To", &TweenRotation::To);
    }

    engine::Vector3 From{0.0f};
    engine::Vector3 To{0.0f};

protected:
    void applyTween() override;
};

}  // namespace tw
