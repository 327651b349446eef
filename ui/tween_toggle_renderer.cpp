/*
 * Switches a mesh renderer between two on/off states. The state is set again on every tween step,
 * so changes by other code are overwritten.
 */
#include "ui/tween_toggle_renderer.h"

#include "engine/scene/field_registrar.h"
namespace tw {

void TweenToggleRenderer::onInit() {
    mRenderer = getComponent<engine::MeshRenderer>();
    if (!mRenderer) logMissingTarget("mesh renderer");
}

void TweenToggleRenderer::applyTween() {
    if (mRenderer) mRenderer->setEnabled(mTime > 0.0f ? To : From);
}

void TweenToggleRenderer::describe(engine::FieldRegistrar<TweenToggleRenderer>& r) {
    describeTween(r);
    r.field("From", &TweenToggleRenderer::From).field("To", &TweenToggleRenderer::To);
}

}  // namespace tw
