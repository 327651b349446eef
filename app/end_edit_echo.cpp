/*
 * Answers an input field's end-edit by showing the text on a label and logging it.
 */
#include "app/end_edit_echo.h"

#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"
#include "engine/ui/text_label.h"

namespace app {

bool EndEditEcho::receiveEndEdit(std::string_view method, const std::string& text) {
    // False tells the caller that this receiver does not know the method.
    if (method != "ShowText") return false;
    // The label is optional, and without one the text is still logged.
    if (engine::TextLabel* label = mLabel.get()) label->setText(text);
    engine::Log::info("[EndEditEcho] " + text);
    return true;
}

void EndEditEcho::describe(engine::FieldRegistrar<EndEditEcho>& r) {
    r.field("mLabel", &EndEditEcho::mLabel);
}

}  // namespace app
