#pragma once

#include "engine/base/ref.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/ui/image.h"
#include "ui/ui_tween.h"

namespace tw {

// Eases the fill amount of the object's image.
class TweenFill : public UITween {
public:
    static void describe(engine::FieldRegistrar<TweenFill>& r);

    float From = 0.0f;
    float To = 1.0f;

protected:
    void onInit() override;
    void applyTween() override;

private:
    engine::Ref<engine::Image> mTarget;
};

}  // namespace tw
