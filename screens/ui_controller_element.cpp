/*
 * Finds the UI controllers on one object when the element is built, then passes play, done, reset
 * and playReverse to the one with the given id. Each of these does nothing when getController
 * returns null.
 */
#include "screens/ui_controller_element.h"

#include "engine/scene/scene_object.h"
#include "ui/ui_controller.h"

namespace tw {

// Unbound leaves the binding to this body, since a base constructor cannot reach this class's
// bindComponents.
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
    // The base has to find mObject first; if the controllers then fail to bind, the whole element
    // is unbound.
    if (mObject && !mControllers.bind(*mObject, className(), where())) unbind();
}

UIController* UIControllerElement::getController(std::int32_t id) const {
    return mControllers.get(id, className(), where());
}

}  // namespace tw
