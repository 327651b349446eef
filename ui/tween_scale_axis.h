#pragma once

#include "engine/base/math_types.h"
#include "engine/scene/field_registrar_fwd.h"
#include "ui/ui_tween.h"

namespace tw {

// Eases the enabled axes of the local scale; the others keep their value.
class TweenScaleAxis : public UITween {
public:
    static void describe(engine::FieldRegistrar<TweenScaleAxis>& r);

    engine::Vector3 From{0.0f};
    engine::Vector3 To{0.0f};
    bool XAxis = false;
    bool YAxis = false;
    bool ZAxis = false;

protected:
    void applyTween() override;
};

}  // namespace tw
