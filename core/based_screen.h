#pragma once

#include "engine/base/math_types.h"

namespace tw {

// The mapping between screen pixels and based units: a virtual 640 x 1136
// portrait screen centred on the real one and wholly inside it.
class BasedScreen {
public:
    static constexpr float cBasedWidth = 640.0f;
    static constexpr float cBasedHeight = 1136.0f;
    static constexpr engine::Vector2 cBasedCentre{320.0f, 568.0f};

    // Takes a size in pixels. A zero (or negative) side keeps the current
    // mapping and returns false; the first refusal is logged.
    bool take(int width, int height);
    bool known() const { return mKnown; }

    int widthHalf() const { return mWidthHalf; }
    int heightHalf() const { return mHeightHalf; }
    float ratio() const { return mRatio; }  // based units per pixel

    engine::Vector2 toBased(engine::Vector2 pixels) const;
    engine::Vector2 centred(engine::Vector2 pixels) const;

private:
    int mWidthHalf = 1;
    int mHeightHalf = 1;
    float mRatio = 1.0f;
    bool mKnown = false;
    bool mRefusalLogged = false;
};

}  // namespace tw
