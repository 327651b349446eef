#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_alignment.h"
#include "engine/ui/text_metrics.h"

#include <memory>
#include <string>

namespace engine {

// The UI label of every screen: UTF-8 text with LF line breaks and rich-text
// tags (see RichText), laid out in its rect at a font size in canvas units.
class TextLabel : public Graphic {
public:
    static void describe(FieldRegistrar<TextLabel>& r);

    void accept(GraphicVisitor& visitor) const override { visitor.visit(*this); }

    const std::string& text() const { return mText; }
    void setText(std::string text) { mText = std::move(text); }
    float fontSize() const { return mFontSize; }
    void setFontSize(float size) { mFontSize = size; }
    // The rect's width, in units; 0 without a RectTransform.
    float rectWidth() const;
    void setRectWidth(float width);

    RichText richText() const { return RichText::parse(mText); }
    // What the player reads: the text without its tags.
    std::string displayedText() const { return richText().plainText(); }
    // Units: the widest line of the displayed text at the font size.
    float preferredWidth() const;

    // Null goes back to TextMetrics::standard().
    void setMetrics(std::shared_ptr<const TextMetrics> metrics) { mMetrics = std::move(metrics); }
    const TextMetrics& metrics() const { return mMetrics ? *mMetrics : TextMetrics::standard(); }

    TextAlignment alignment() const { return mAlignment; }
    void setAlignment(TextAlignment alignment) { mAlignment = alignment; }

private:
    std::string mText;
    float mFontSize = 36.0f;
    TextAlignment mAlignment = TextAlignment::MiddleCenter;
    std::shared_ptr<const TextMetrics> mMetrics;
};

}  // namespace engine
