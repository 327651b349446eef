#pragma once

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/ui/graphic.h"
#include "ui/ui_tween.h"

namespace tw {

// Eases the alpha of the object's text label, or of its image when it has no
// label. The red, green and blue seen at set-up are written back with every
// alpha, so a colour set by other code meanwhile does not survive.
class TweenAlpha : public UITween {
public:
    static void describe(engine::FieldRegistrar<TweenAlpha>& r);

    float From = 0.0f;
    float To = 1.0f;

    // False when it fell back to the image.
    bool isText() const { return mIsText; }

protected:
    void onInit() override;
    void applyTween() override;

private:
    engine::Color mColor;  // alpha: the last one written
    engine::Ref<engine::Graphic> mTarget;
    bool mIsText = true;
};

}  // namespace tw
