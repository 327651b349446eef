/*
 * Shows one of two mesh renderers at a time, giving them opposite states on every tween step.
 */
#include "ui/tween_toggle2_renderer.h"

#include "engine/scene/field_registrar.h"
namespace tw {

void TweenToggle2Renderer::onInit() {
    mRenderer = getComponent<engine::MeshRenderer>();
    if (!mRenderer) logMissingTarget("mesh renderer");
    // With ToggleWith unset the partner stays empty, and the check below logs that too.
    if (ToggleWith) mToggleRenderer = ToggleWith->getComponent<engine::MeshRenderer>();
    if (!mToggleRenderer) logMissingTarget("mesh renderer on the ToggleWith object");
}

// Own renderer first, then the partner's.
void TweenToggle2Renderer::applyTween() {
    // Uses the raw time rather than progress(), so TweenType has no effect on the swap.
    const bool partner = mTime > 0.0f;
    if (mRenderer) mRenderer->setEnabled(!partner);
    if (mToggleRenderer) mToggleRenderer->setEnabled(partner);
}

void TweenToggle2Renderer::describe(engine::FieldRegistrar<TweenToggle2Renderer>& r) {
    describeTween(r);
    r.field("ToggleWith", &TweenToggle2Renderer::ToggleWith);
}

}  // namespace tw
