#pragma once

#include "engine/base/color.h"
#include "engine/render/renderer.h"

namespace engine {

// A flat sprite in the world, tinted by its own colour (the material stays
// untouched, so alpha fades need no instance).
class SpriteRenderer : public Renderer {
public:
    static void describe(FieldRegistrar<SpriteRenderer>& r);

    const SpriteRenderer* sprite() const override { return this; }

    const Color& color() const { return mColor; }
    void setColor(const Color& color) { mColor = color; }

private:
    Color mColor = Color::white();
};

}  // namespace engine
