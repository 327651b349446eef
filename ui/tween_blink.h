#pragma once

#include "engine/base/ref.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/ui/image.h"
#include "ui/ui_tween.h"

namespace tw {

// Blinks the object's mesh renderer and image (either may be absent) while
// the tween plays. A rewind shows them and arms the first toggle Wait seconds
// later; done hides them. The toggles keep the game clock, so they hold at
// time scale 0 while the tween's own time, and so its end, runs on.
class TweenBlink : public UITween {
public:
    static void describe(engine::FieldRegistrar<TweenBlink>& r);

    float Wait = 0.0f;      // seconds of game time from a rewind to the first toggle
    float Interval = 1.0f;  // seconds of game time between toggles

protected:
    void onReset() override;
    void onDone() override;
    void onInit() override;
    void applyTween() override;

private:
    void show(bool visible);

    engine::Ref<engine::MeshRenderer> mRenderer;
    engine::Ref<engine::Image> mImage;
    float mNextToggleTime = 0.0f;  // game clock
    bool mIsVisible = true;
};

}  // namespace tw
