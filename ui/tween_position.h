#pragma once

#include "engine/base/math_types.h"
#include "engine/scene/field_registrar_fwd.h"
#include "ui/ui_tween.h"

namespace tw {

// Eases the local position from From to To, landing exactly on To.
class TweenPosition : public UITween {
public:
    static void describe(engine::FieldRegistrar<TweenPosition>& r);

    engine::Vector3 From{0.0f};
    engine::Vector3 To{0.0f};

protected:
    void applyTween() override;
};

}  // namespace tw
