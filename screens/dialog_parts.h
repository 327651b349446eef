#pragma once

#include "engine/base/ref.h"

#include <array>
#include <string_view>

namespace engine {
class Component;
class TextLabel;
class Transform;
}  // namespace engine

namespace tw {

class UIButtonEX;

// What a two-button dialog is made of: its "SubText" label and the buttons
// "Button00" (left) and "Button01" (right). Missing parts are skipped.
class DialogParts {
public:
    // Shows the dialog's object; false, logged, under a hidden root, where
    // its sequences could not run.
    static bool show(engine::Component& dialog);

    void bind(const engine::Transform& dialog);

    void setText(std::string_view text) const;
    void setButtonText(int index, std::string_view text) const;
    void setButtonsActive(bool active) const;
    UIButtonEX* button(int index) const { return mButtons[index].get(); }
    // The buttons pressed this frame, their presses taken: bit 0 left, bit 1 right.
    int takePresses() const;

private:
    engine::Ref<engine::TextLabel> mLabel;
    std::array<engine::Ref<UIButtonEX>, 2> mButtons;
};

}  // namespace tw
