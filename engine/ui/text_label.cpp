/*
 * Measures a label's text and reads or sets the width of its rect through the RectTransform,
 * without which setting does nothing.
 */
#include "engine/ui/text_label.h"

#include "engine/scene/field_registrar.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float TextLabel::rectWidth() const {
    const RectTransform* rect = rectTransform();
    return rect ? rect->rect().width() : 0.0f;
}

void TextLabel::setRectWidth(float width) {
    if (RectTransform* rect = rectTransform()) {
        // Only the size beyond the anchors' span is ours to set.
        const float span = rect->rect().width() - rect->sizeDelta().x;
        // A rect 300 wide with a size delta of 100 has a span of 200, so asking for 350 stores
        // 150.
        rect->setSizeDelta({width - span, rect->sizeDelta().y});
    }
}

float TextLabel::preferredWidth() const {
    const TextMetrics& metrics = mMetrics ? *mMetrics : TextMetrics::standard();
    return metrics.width(displayedText(), mFontSize);
}

void TextLabel::describe(FieldRegistrar<TextLabel>& r) {
    describeGraphic(r);
    r.field("mText", &TextLabel::mText).field("mFontSize", &TextLabel::mFontSize);
}

}  // namespace engine
