#include "ui/ui_input_field_text.h"

#include "engine/scene/field_registrar.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text_label.h"

namespace tw {

// After the frame's updates, so a text set or submitted this frame is drawn this frame.
void UIInputFieldText::lateUpdate() {
    const engine::InputField* field = getComponent<engine::InputField>();
    engine::TextLabel* label = mLabel.get();
    if (field && label && label->text() != field->text()) label->setText(field->text());
}

void UIInputFieldText::describe(engine::FieldRegistrar<UIInputFieldText>& r) {
    r.field("mLabel", &UIInputFieldText::mLabel);
}

}  // namespace tw
