#pragma once

#include "engine/input/input_event.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class SceneManager;
}

namespace app {

// What the player types into the text field that has the keyboard: the
// last active InputField of the loaded scenes, the one shown over the
// others, as a phone's keyboard would be up while that field shows. Return
// submits the text as the input script's `text` line would.
class KeyboardText {
public:
    // Follows the field that has the keyboard now, starting from its text
    // when it is a new one; false when no field has it.
    bool follow(const engine::SceneManager& scenes);

    void type(std::string_view text) { mText += text; }
    // Removes the last character (a whole UTF-8 sequence).
    void erase();
    // The submission of what is typed; nullopt when no field has the keyboard.
    std::optional<engine::InputEvent> submit() const;

private:
    std::string mPath;  // empty when no field has the keyboard
    std::string mText;
};

}  // namespace app
