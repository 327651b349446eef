#pragma once

#include "engine/render/ranged_float.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

namespace engine {

// The colour-grading image effect of a camera: a lookup texture blended over
// the camera's picture. Blend 0 shows the picture fully graded, 1 ungraded.
class ColorGradingEffect : public Component {
public:
    struct BlendBounds {
        static constexpr float cMin = 0.0f;
        static constexpr float cMax = 1.0f;
    };
    using Blend = RangedFloat<BlendBounds>;

    static void describe(FieldRegistrar<ColorGradingEffect>& r);

    const TextureHandle& lookupTexture() const { return mLookupTexture; }
    void setLookupTexture(TextureHandle texture) { mLookupTexture = std::move(texture); }

    float blend() const { return mBlend; }
    // Outside 0..1 is clamped with a warning; NaN is refused.
    void setBlend(float blend);

protected:
    void awake() override;

private:
    TextureHandle mLookupTexture;
    Blend mBlend{0.0f};
};

}  // namespace engine
