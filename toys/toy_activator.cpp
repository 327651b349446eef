#include "toys/toy_activator.h"

#include "engine/scene/scene_object.h"
#include "online/debug_engine.h"
#include "ui/ui_controller.h"

namespace tw {

void ToyActivator::awake() {
    for (const engine::Ref<engine::SceneObject>& target : Targets) {
        if (!target) continue;
        if (UIController* controller = target->getComponent<UIController>()) mTargetController.emplace_back(controller);
    }
}

ToyState ToyActivator::onBind(int, int) {
    DebugEngine::WARNING(!mTargetController.empty(), "mTargetController is empty");
    return IsPauseRumblet ? ToyState::Wait : ToyState::None;
}

void ToyActivator::release() {
    if (!ActiveOnlyOnce) ToyBase::release();
}

}  // namespace tw
