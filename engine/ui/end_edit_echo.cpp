/*
 * Answers only to the method name ShowText, copying the submitted text to the bound label, if any,
 * and to the log.
 */
#include "engine/ui/end_edit_echo.h"

#include "engine/base/log.h"
#include "engine/ui/text_label.h"

namespace engine {

bool EndEditEcho::receiveEndEdit(std::string_view method, const std::string& text) {
    if (method != "ShowText") return false;
    if (TextLabel* label = mLabel.get()) label->setText(text);
    Log::info("[EndEditEcho] " + text);
    return true;
}

}  // namespace engine
