#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

// A sprite (or a plain colour without one) over the object's rect.
class Image : public Graphic {
public:
    static void describe(FieldRegistrar<Image>& r);

    void accept(GraphicVisitor& visitor) const override { visitor.visit(*this); }

    const Sprite& sprite() const { return mSprite; }
    void setSprite(Sprite sprite) { mSprite = std::move(sprite); }
    // The drawn share of the image, 0..1.
    float fillAmount() const { return mFillAmount; }
    void setFillAmount(float amount);
    // Sizes the rect to the sprite's pixels; without a sprite, a warning.
    void setNativeSize();

private:
    Sprite mSprite;
    float mFillAmount = 1.0f;
};

}  // namespace engine
