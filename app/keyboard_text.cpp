/*
 * Keeps a text buffer for the input field that has the keyboard. follow() finds the field and
 * reloads the buffer when its path changes, type() and erase() edit it, and submit() turns it into
 * an input event.
 */
#include "app/keyboard_text.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_module.h"

namespace app {
namespace {

// Each match replaces the one before; passing the result on lets the search run across scenes.
const engine::InputField* lastActiveField(const engine::Scene& scene, const engine::InputField* last) {
    for (const engine::SceneObject* root : scene.roots()) {
        for (const engine::InputField* field : root->getComponentsInChildren<engine::InputField>(false)) {
            if (field->enabled()) last = field;
        }
    }
    return last;
}

}  // namespace

bool KeyboardText::follow(const engine::SceneManager& scenes) {
    const engine::InputField* field = nullptr;
    for (int i = 0; i < scenes.sceneCount(); ++i) field = lastActiveField(scenes.sceneAt(i), field);
    // Searched last, so a field here wins over the loaded scenes.
    field = lastActiveField(scenes.keptScene(), field);
    const std::string path = field ? engine::objectPath(field->sceneObject()) : std::string();
    // The same path keeps what was typed.
    if (path != mPath) {
        mPath = path;
        mText = field ? field->text() : std::string();
    }
    return field != nullptr;
}

void KeyboardText::erase() {
    // Continuation bytes are 10xxxxxx; the character starts at the first byte that is not one.
    while (!mText.empty() && (static_cast<unsigned char>(mText.back()) & 0xC0) == 0x80) mText.pop_back();
    if (!mText.empty()) mText.pop_back();
}

std::optional<engine::InputEvent> KeyboardText::submit() const {
    if (mPath.empty()) return std::nullopt;
    return engine::InputEvent{.kind = engine::InputEventKind::Text, .name = mPath, .text = mText};
}

}  // namespace app
