#pragma once

#include "engine/base/math_types.h"
#include "engine/scene/field_registrar_fwd.h"
#include "ui/ui_tween.h"

namespace tw {

// Eases the local scale; the time is cut at 1 but the ease still runs there.
class TweenScale : public UITween {
public:
    static void describe(engine::FieldRegistrar<TweenScale>& r);

    engine::Vector3 From{0.0f};
    engine::Vector3 To{0.0f};

protected:
    void applyTween() override;
};

}  // namespace tw
