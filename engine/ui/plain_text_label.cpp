/*
 * Registers the label's text, font and font size as data fields, after the colour and raycast flag
 * shared by graphics.
 */
#include "engine/ui/plain_text_label.h"

#include "engine/scene/field_registrar.h"
namespace engine {

void PlainTextLabel::describe(FieldRegistrar<PlainTextLabel>& r) {
    describeGraphic(r);
    r.field("mText", &PlainTextLabel::mText)
        .field("mFont", &PlainTextLabel::mFont)
        .field("mFontSize", &PlainTextLabel::mFontSize);
}

}  // namespace engine
