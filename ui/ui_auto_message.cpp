/*
 * Looks up the text for MessageID when the component starts and writes it to the label; a later
 * change of MessageID does not reach the label.
 */
#include "ui/ui_auto_message.h"

#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text_label.h"
#include "screens/ui_messages.h"

namespace tw {

void UIAutoMessage::start() {
    if (engine::TextLabel* label = getComponent<engine::TextLabel>()) {
        label->setText(UIMessages::getText(MessageID));
    } else {
        engine::Log::error("[UIAutoMessage] '" + sceneObject().name() + "' has no text label");
    }
}

void UIAutoMessage::describe(engine::FieldRegistrar<UIAutoMessage>& r) { r.field("MessageID", &UIAutoMessage::MessageID); }

}  // namespace tw
