/*
 * Binds the label on the element's own object and passes text and colour on to it. Both
 * constructors call bindComponents themselves, since a virtual call made while the base is being
 * constructed would not reach this override.
 */
#include "screens/ui_text_element.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

#include <string>

namespace tw {

UITextElement::UITextElement(engine::Transform& target) : UIElement(Unbound{}, target) { bindComponents(); }

UITextElement::UITextElement(const engine::Transform& parent, std::string_view path)
    : UIElement(Unbound{}, parent, path) {
    bindComponents();
}

void UITextElement::bindComponents() {
    UIElement::bindComponents();
    // The base must bind first, because the label is looked up on mRect.
    if (mRect) mLabel = mRect->getComponent<engine::TextLabel>();
}

void UITextElement::setText(std::string_view text) {
    if (engine::TextLabel* label = need(mLabel, "setText")) label->setText(std::string(text));
}

void UITextElement::setColor(const engine::Color& color) {
    if (engine::TextLabel* label = need(mLabel, "setColor")) label->setColor(color);
}

}  // namespace tw
