#include "ui/tween_toggle_renderer.h"

namespace tw {

void TweenToggleRenderer::onInit() {
    mRenderer = getComponent<engine::MeshRenderer>();
    if (!mRenderer) logMissingTarget("mesh renderer");
}

void TweenToggleRenderer::applyTween() {
    if (mRenderer) mRenderer->setEnabled(mTime > 0.0f ? To : From);
}

}  // namespace tw
