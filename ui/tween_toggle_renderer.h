#pragma once

#include "engine/base/ref.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/field_registrar_fwd.h"
#include "ui/ui_tween.h"

namespace tw {

// Shows or hides the object's mesh renderer by the raw time: From at time 0,
// To above it. So a forward run switches on its first frame and a reverse
// run only when it reaches 0.
class TweenToggleRenderer : public UITween {
public:
    static void describe(engine::FieldRegistrar<TweenToggleRenderer>& r);

    bool From = false;
    bool To = false;

protected:
    void onInit() override;
    void applyTween() override;

private:
    engine::Ref<engine::MeshRenderer> mRenderer;
};

}  // namespace tw
