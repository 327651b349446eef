/*
 * Keeps a field's text and its bound label in step, and hands submitted text on. Submit stores and
 * shows the text first, so a listener that reads the field sees the new value; it then calls the
 * listeners in the order they were added, and last looks for a receiver on the target object.
 */
#include "engine/ui/input_field.h"

#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/end_edit_receiver.h"
#include "engine/ui/text_label.h"

namespace engine {

void InputField::setText(std::string text) {
    mText = std::move(text);
    showText();
}

void InputField::setTextLabel(TextLabel* label) {
    mTextLabel = label;
    showText();
}

void InputField::showText() {
    if (TextLabel* label = mTextLabel.get()) label->setText(mText);
}

void InputField::submit(const std::string& text) {
    mText = text;
    showText();
    // Iterating a copy keeps the loop valid if the member vector grows; a listener added now is
    // first called on the next submit.
    const auto listeners = mEndEditListeners;  // a listener may add another
    for (const EndEditListener& listener : listeners) listener(text);
    // With no method bound, no receiver is expected, so there is no warning either.
    if (mEndEditMethod.empty()) return;
    SceneObject* target = mEndEditTarget.get();
    bool received = false;
    if (target) {
        for (int i = 0; i < target->componentCount() && !received; ++i) {
            Component& component = target->component(i);
            auto* receiver = dynamic_cast<EndEditReceiver*>(&component);
            // The first active receiver to return true ends the search; a false lets later
            // components try.
            received = receiver && component.isActiveAndEnabled() && receiver->receiveEndEdit(mEndEditMethod, text);
        }
    }
    if (!received) {
        Log::warning("[InputField] '" + sceneObject().name() + "': nothing on " +
                     (target ? "'" + target->name() + "'" : std::string("its end-edit target")) +
                     " receives '" + mEndEditMethod + "'");
    }
}

void InputField::describe(FieldRegistrar<InputField>& r) {
    r.field("mText", &InputField::mText)
        .field("mEndEditTarget", &InputField::mEndEditTarget)
        .field("mEndEditMethod", &InputField::mEndEditMethod)
        .field("mTextLabel", &InputField::mTextLabel);
}

}  // namespace engine
