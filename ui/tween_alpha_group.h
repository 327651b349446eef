#pragma once

#include "engine/base/ref.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/ui/canvas_group.h"
#include "ui/ui_tween.h"

namespace tw {

// Eases the alpha of the object's canvas group, which fades everything below it.
class TweenAlphaGroup : public UITween {
public:
    static void describe(engine::FieldRegistrar<TweenAlphaGroup>& r);

    float From = 0.0f;
    float To = 1.0f;

protected:
    void onInit() override;
    void applyTween() override;

private:
    engine::Ref<engine::CanvasGroup> mCanvasGroup;
};

}  // namespace tw
