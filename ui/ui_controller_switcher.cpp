/*
 * Keeps a list of id and controller pairs, filled in awake, and forwards play requests to it.
 * switchAnimation goes through the whole list, while playAnimation restarts one controller and
 * leaves the others as they are.
 */
#include "ui/ui_controller_switcher.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

#include <string>

namespace tw {

void UIControllerSwitcher::switchAnimation(std::int32_t id) {
    for (const auto& [controllerId, ref] : mControllers) {
        UIController* controller = ref.get();
        if (!controller) continue;
        // Controllers are rewound in list order and the chosen one plays on its turn; an unknown
        // id rewinds them and plays none.
        controller->reset(false, false);
        if (controllerId == id) controller->play(false);
    }
}

void UIControllerSwitcher::playAnimation(std::int32_t id, bool reverse) {
    UIController* controller = find(id);
    if (!controller) {
        engine::Log::error("[UIControllerSwitcher] no controller with id " + std::to_string(id) + " on '" +
                           sceneObject().name() + "'");
        return;
    }
    controller->resetAndPlay(reverse);
}

void UIControllerSwitcher::awake() {
    for (UIController* controller : sceneObject().getComponents<UIController>()) {
        // The first controller of an id wins and registration stops at the repeat: ids 1, 2, 1, 3
        // leave 1 and 2.
        if (find(controller->ControllerID)) {
            engine::Log::error("[UIControllerSwitcher] two controllers with id " +
                               std::to_string(controller->ControllerID) + " on '" + sceneObject().name() +
                               "'; the later ones are not registered");
            return;
        }
        mControllers.emplace_back(controller->ControllerID, controller);
    }
}

UIController* UIControllerSwitcher::find(std::int32_t id) const {
    for (const auto& [controllerId, ref] : mControllers) {
        if (controllerId == id) return ref.get();
    }
    return nullptr;
}

}  // namespace tw
