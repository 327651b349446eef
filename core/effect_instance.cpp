/*
 * Forwards each call to the held object after checking that it still exists.
 */
#include "core/effect_instance.h"

namespace tw {

void EffectInstance::setActive(bool on) {
    if (mObject) mObject->setActive(on);
}

// Switches before it places. A caller that needs the object in place first, as EffectManager::emit
// does, calls setPosition and then setActive itself.
void EffectInstance::setActive(bool on, engine::Vector3 position) {
    setActive(on);
    setPosition(position);
}

bool EffectInstance::isActive() const { return mObject && mObject->activeSelf(); }

void EffectInstance::setPosition(engine::Vector3 position) {
    if (mObject) mObject->transform().setPosition(position);
}

void EffectInstance::setPose(engine::Vector3 position, engine::Quaternion rotation) {
    if (mObject) mObject->transform().setPositionAndRotation(position, rotation);
}

void EffectInstance::setRotation(engine::Quaternion rotation) {
    if (mObject) mObject->transform().setRotation(rotation);
}

}  // namespace tw
