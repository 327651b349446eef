#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <string>

namespace engine {

// Text standing in the 3D world at its object's placement, outside any canvas.
class TextMesh : public Component {
public:
    static void describe(FieldRegistrar<TextMesh>& r);

    const std::string& text() const { return mText; }
    void setText(std::string text) { mText = std::move(text); }
    const Color& color() const { return mColor; }
    void setColor(const Color& color) { mColor = color; }
    float characterSize() const { return mCharacterSize; }  // world units per em
    void setCharacterSize(float size) { mCharacterSize = size; }

private:
    std::string mText;
    Color mColor = Color::white();
    float mCharacterSize = 1.0f;
};

}  // namespace engine
