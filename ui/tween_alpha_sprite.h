#pragma once

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/field_registrar_fwd.h"
#include "ui/ui_tween.h"

namespace tw {

// Eases the alpha of the object's sprite renderer; like TweenAlpha, the
// colour seen at set-up is written back with every alpha.
class TweenAlphaSprite : public UITween {
public:
    static void describe(engine::FieldRegistrar<TweenAlphaSprite>& r);

    float From = 0.0f;
    float To = 1.0f;

protected:
    void onInit() override;
    void applyTween() override;

private:
    engine::Color mColor;
    engine::Ref<engine::SpriteRenderer> mTarget;
};

}  // namespace tw
