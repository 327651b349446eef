/*
 * Gives dialogs with two buttons one way to open, set their texts and read presses. bind must run
 * first; until then the label and buttons are null and the setters do nothing.
 */
#include "screens/dialog_parts.h"

#include "core/game_utility_scene.h"
#include "engine/base/log.h"
#include "engine/ui/text_label.h"
#include "ui/ui_button_ex.h"

#include <string>

namespace tw {

bool DialogParts::show(engine::Component& dialog) {
    engine::SceneObject& object = dialog.sceneObject();
    object.setActive(true);
    // The object's own flag is not enough, as a hidden parent still hides it. The flag stays set
    // even when this fails.
    if (object.activeInHierarchy()) return true;
    engine::Log::warning("[" + dialog.className() + "] not opened: its root is hidden");
    return false;
}

void DialogParts::bind(const engine::Transform& dialog) {
    mLabel = GameUtility::findComponent<engine::TextLabel>(dialog, "SubText");
    mButtons[0] = GameUtility::findComponent<UIButtonEX>(dialog, "Button00");
    mButtons[1] = GameUtility::findComponent<UIButtonEX>(dialog, "Button01");
}

void DialogParts::setText(std::string_view text) const {
    if (engine::TextLabel* label = mLabel.get()) label->setText(std::string(text));
}

// The index goes unchecked into a two-entry array, so it must be 0 or 1.
void DialogParts::setButtonText(int index, std::string_view text) const {
    if (UIButtonEX* b = button(index)) b->setSubText(text);
}

void DialogParts::setButtonsActive(bool active) const {
    for (const engine::Ref<UIButtonEX>& b : mButtons) {
        if (b) b->setActive(active);
    }
}

int DialogParts::takePresses() const {
    int pressed = 0;
    for (int index = 0; index < 2; ++index) {
        UIButtonEX* b = button(index);
        if (!b || !b->isPressed()) continue;
        // Taken at once, so that the same press is not reported twice. Both buttons together give
        // 1 | 2 = 3, and no press gives 0.
        b->disablePress();
        pressed |= 1 << index;
    }
    return pressed;
}

}  // namespace tw
