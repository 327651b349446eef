#pragma once

#include "engine/ui/graphic.h"

#include <string>

namespace engine {

// The simpler UI label: plain text in one colour, no markup. Unlike other
// graphics it lets pointers through unless told otherwise, so a console or
// caption never blocks the buttons under it.
class PlainTextLabel : public Graphic {
public:
    static constexpr const char* cBuiltinFont = "Arial.ttf";
    static constexpr int cDefaultFontSize = 26;

    PlainTextLabel() { mRaycastTarget = false; }

    static void describe(FieldRegistrar<PlainTextLabel>& r);

    void accept(GraphicVisitor& visitor) const override { visitor.visit(*this); }

    const std::string& text() const { return mText; }
    void setText(std::string text) { mText = std::move(text); }
    const std::string& font() const { return mFont; }
    void setFont(std::string font) { mFont = std::move(font); }
    int fontSize() const { return mFontSize; }
    void setFontSize(int size) { mFontSize = size; }

private:
    std::string mText;
    std::string mFont = cBuiltinFont;
    int mFontSize = cDefaultFontSize;
};

}  // namespace engine
