/*
 * Hides the candle's effect at setup and sorts contacts by the sign of their part: negative ones
 * are reported as a pass, others go on to the activator.
 */
#include "toys/toy_candle.h"

#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace tw {

void ToyCandle::awake() {
    if (engine::Transform* effect = transform().find("Effect")) mEffectObject = &effect->sceneObject();
    if (!mEffectObject) engine::Log::warning("[ToyCandle] " + sceneObject().name() + " has no child \"Effect\"");
    hideEffect();
}

ToyState ToyCandle::onBind(int contactPart, int reserved) {
    // Returns before the activator's binding runs, so a pass starts nothing there.
    if (contactPart < 0) {
        notify(ToyAct::Pass);
        return ToyState::None;
    }
    hideEffect();
    return ToyActivator::onBind(contactPart, reserved);
}

void ToyCandle::hideEffect() {
    // Does nothing when the child was not found or no longer exists.
    if (engine::SceneObject* effect = mEffectObject.get()) effect->setActive(false);
}

// The activator's settings; the candle reads none of them itself.
void ToyCandle::describe(engine::FieldRegistrar<ToyCandle>& r) { describeActivator(r); }

}  // namespace tw
