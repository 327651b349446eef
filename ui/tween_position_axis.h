#pragma once

#include "engine/base/math_types.h"
#include "engine/scene/field_registrar_fwd.h"
#include "ui/ui_tween.h"

namespace tw {

// Eases the enabled axes of the local position, landing exactly on To; the
// other axes keep whatever they hold.
class TweenPositionAxis : public UITween {
public:
    static void describe(engine::FieldRegistrar<TweenPositionAxis>& r);

    engine::Vector3 From{0.0f};
    engine::Vector3 To{0.0f};
    bool XAxis = false;
    bool YAxis = false;
    bool ZAxis = false;

protected:
    void applyTween() override;

private:
    engine::Vector3 mPosition{0.0f};  // the last position written
};

}  // namespace tw
