/*
 * Derives both the height and the alpha from one clock, elapsed, so setting it back to zero
 * replays the whole popup. Halfway, at 1 second, t is 0.5: the alpha is 0.5 and the cubic ease has
 * already covered 87.5 of the 100 units.
 */
#include "ui/ui_fade_number.h"

#include "core/game_utility_math.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "ui/easing_functions.h"
#include "ui/ui_utility.h"

namespace tw {

void UIFadeNumber::onStart() {
    started = true;
    startPos = transform().position();
    canvasGroup = getComponent<engine::CanvasGroup>();
    if (!canvasGroup) engine::Log::error("[UIFadeNumber] '" + sceneObject().name() + "' has no canvas group; it does not fade");
}

void UIFadeNumber::onUpdate() {
    elapsed += engine::Time::deltaTime();
    const float t = GameUtility::ratio01(elapsed, cRiseSeconds);
    UIUtility::setWorldY(transform(), EasingFunctions::outCubic(startPos.y, startPos.y + cRiseHeight, t));
    setAlpha(1.0f - t);
}

void UIFadeNumber::setPos(engine::Vector3 p) {
    if (!started) onStart();  // so the rise starts from where the number was
    // Only x and z of p last, because the next update writes y from startPos again.
    transform().setPosition(p);
    // Hidden until that update, so the number does not show for a moment at p's own height.
    setAlpha(0.0f);
    elapsed = 0.0f;
}

void UIFadeNumber::setAlpha(float alpha) {
    if (engine::CanvasGroup* group = canvasGroup.get()) group->setAlpha(alpha);
}

void UIFadeNumber::describe(engine::FieldRegistrar<UIFadeNumber>& r) {
    r.field("mBaseXPos", static_cast<float UIFadeNumber::*>(&UIFadeNumber::mBaseXPos))
        .field("mAlign", static_cast<Align UIFadeNumber::*>(&UIFadeNumber::mAlign));
}

}  // namespace tw
