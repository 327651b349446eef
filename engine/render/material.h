#pragma once

#include "engine/base/color.h"
#include "engine/base/math_types.h"
#include "engine/render/texture.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Shader properties by name, as the game sets them. A copy is an independent
// instance: renderers hand out copies so that one object's change stays its
// own. Captures draw with its colours and main texture.
class Material {
public:
    static constexpr std::string_view cColor = "_Color";
    static constexpr std::string_view cTintColor = "_TintColor";
    static constexpr std::string_view cMainTexture = "_MainTex";

    explicit Material(std::string name = "Default") : mName(std::move(name)) {}

    const std::string& name() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }

    // A colour never set reads white.
    Color getColor(std::string_view property) const;
    bool hasColor(std::string_view property) const { return mColors.find(property) != mColors.end(); }
    void setColor(std::string_view property, const Color& color);
    Color color() const { return getColor(cColor); }
    void setColor(const Color& color) { setColor(cColor, color); }

    const TextureHandle& mainTexture() const { return mMainTexture; }
    void setMainTexture(TextureHandle texture) { mMainTexture = std::move(texture); }

    // Texture units (1 = one whole texture). An offset never set reads zero;
    // a non-finite one is refused with a warning.
    Vector2 getTextureOffset(std::string_view property) const;
    void setTextureOffset(std::string_view property, Vector2 offset);
    Vector2 mainTextureOffset() const { return getTextureOffset(cMainTexture); }
    void setMainTextureOffset(Vector2 offset) { setTextureOffset(cMainTexture, offset); }

private:
    std::string mName;
    std::map<std::string, Color, std::less<>> mColors;
    std::map<std::string, Vector2, std::less<>> mTextureOffsets;
    TextureHandle mMainTexture;
};

}  // namespace engine
