#pragma once

#include "engine/base/ref.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/scene/scene_object.h"
#include "ui/ui_tween.h"

namespace tw {

// Swaps which of two mesh renderers shows, by the raw time: its own at time
// 0, the partner's (on ToggleWith) above it. A missing one is logged and the
// other is still switched.
class TweenToggle2Renderer : public UITween {
public:
    static void describe(engine::FieldRegistrar<TweenToggle2Renderer>& r);

    engine::Ref<engine::SceneObject> ToggleWith;

protected:
    void onInit() override;
    void applyTween() override;

private:
    engine::Ref<engine::MeshRenderer> mRenderer;
    engine::Ref<engine::MeshRenderer> mToggleRenderer;
};

}  // namespace tw
