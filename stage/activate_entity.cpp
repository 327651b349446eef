/*
 * Switches a target object on when played and warns at init if none is set, in which case playing
 * does nothing.
 */
#include "stage/activate_entity.h"

#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"

namespace tw {

void ActivateEntity::onInit() {
    if (!TargetObject) engine::Log::warning("[ActivateEntity] " + sceneObject().name() + " has no target to switch on");
}

void ActivateEntity::play(bool) {
    if (engine::SceneObject* target = TargetObject.get()) target->setActive(true);
}

// TargetObject: what playing switches on.
void ActivateEntity::describe(engine::FieldRegistrar<ActivateEntity>& r) {
    // Registers the inherited tween fields before the one added here.
    describeTween(r);
    r.field("TargetObject", &ActivateEntity::TargetObject);
}

}  // namespace tw
