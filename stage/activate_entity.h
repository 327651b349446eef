#pragma once

#include "engine/base/ref.h"
#include "engine/scene/field_registrar_fwd.h"
#include "ui/ui_tween.h"

namespace tw {

// A tween that does not tween: playing it, either way, switches its target
// on. It stands where a controller or a play-on-enable expects a tween.
class ActivateEntity : public UITween {
public:
    static void describe(engine::FieldRegistrar<ActivateEntity>& r);

    // The timer is not started: the tween never counts as running.
    void play(bool reverse) override;

    engine::Ref<engine::SceneObject> TargetObject;

protected:
    void onReset() override {}
    void onDone() override {}
    void onInit() override;
};

}  // namespace tw
