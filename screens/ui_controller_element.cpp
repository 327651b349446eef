#include "screens/ui_controller_element.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "ui/ui_controller.h"

#include <string>

namespace tw {

UIControllerElement::UIControllerElement(engine::Transform& target) : UIElement(Unbound{}, target) {
    bindComponents();
}

UIControllerElement::UIControllerElement(const engine::Transform& parent, std::string_view path)
    : UIElement(Unbound{}, parent, path) {
    bindComponents();
}

void UIControllerElement::play(std::int32_t id, bool reverse) {
    if (UIController* controller = getController(id)) controller->resetAndPlay(reverse);
}

void UIControllerElement::done(std::int32_t id, bool reverse) {
    if (UIController* controller = getController(id)) controller->done(reverse);
}

void UIControllerElement::reset(std::int32_t id) {
    if (UIController* controller = getController(id)) controller->reset(false, false);
}

void UIControllerElement::playReverse(std::int32_t id) {
    if (UIController* controller = getController(id)) controller->playReverse();
}

void UIControllerElement::bindComponents() {
    UIElement::bindComponents();
    if (!mObject) return;
    for (UIController* controller : mObject->getComponents<UIController>()) {
        if (mControllers.emplace(controller->ControllerID, controller).second) continue;
        engine::Log::error("[UIControllerElement] '" + where() + "': two controllers with id " +
                           std::to_string(controller->ControllerID) + "; the element is left unbuilt");
        mControllers.clear();
        unbind();
        return;
    }
}

UIController* UIControllerElement::getController(std::int32_t id) const {
    const auto found = mControllers.find(id);
    if (found == mControllers.end()) {
        engine::Log::error("[UIControllerElement] '" + where() + "': no controller with id " + std::to_string(id));
        return nullptr;
    }
    return found->second.get();
}

}  // namespace tw
