/*
 * Adds a table of UI controllers to a text panel, filled on binding and read by playController.
 */
#include "screens/prologue_text_element.h"

#include "engine/scene/scene_object.h"
#include "ui/ui_controller.h"

namespace tw {

PrologueTextElement::PrologueTextElement(engine::Transform& target) : UITextElement(Unbound{}, target) {
    // Called from this constructor's body, because a virtual call made while the base is being
    // built would not reach this class's override.
    bindComponents();
}

PrologueTextElement::PrologueTextElement(const engine::Transform& parent, std::string_view path)
    : UITextElement(Unbound{}, parent, path) {
    bindComponents();
}

void PrologueTextElement::bindComponents() {
    UITextElement::bindComponents();
    if (!mObject || mControllers.bind(*mObject, className(), where())) return;
    // Without its controllers the panel gives up its label too.
    unbind();
    mLabel = {};
}

void PrologueTextElement::playController(std::int32_t id, bool reverse) {
    if (UIController* controller = mControllers.get(id, className(), where())) controller->resetAndPlay(reverse);
}

}  // namespace tw
