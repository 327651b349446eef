#pragma once

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/ui/graphic.h"
#include "ui/ui_tween.h"

namespace tw {

// Eases all four channels of the object's plain text label, or of its image
// when it has no such label. Shows From from set-up on, played or not.
class TweenColor : public UITween {
public:
    static void describe(engine::FieldRegistrar<TweenColor>& r);

    engine::Color From = engine::Color::white();
    engine::Color To = engine::Color::white();

    // False when it fell back to the image.
    bool isText() const { return mIsText; }

protected:
    void onInit() override;
    void applyTween() override;

private:
    engine::Ref<engine::Graphic> mTarget;
    bool mIsText = true;
};

}  // namespace tw
