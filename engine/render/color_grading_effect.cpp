/*
 * Keeps the grading blend within its range when code sets it, and reports on waking an object that
 * has no camera to grade. describe registers the two stored members themselves, not the setter.
 */
#include "engine/render/color_grading_effect.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/ranged_float_field.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ColorGradingEffect::setBlend(float blend) {
    // Tested before the range, because ordered comparisons with NaN are false and std::clamp could
    // not bring it into bounds.
    if (std::isnan(blend)) {
        Log::warning("[ColorGradingEffect] blend is not a number; kept");
        return;
    }
    if (!Blend::admits(blend)) {
        Log::warning(format("[ColorGradingEffect] blend {0} clamped to 0..1", blend));
        blend = std::clamp(blend, Blend::cMin, Blend::cMax);
    }
    mBlend.value = blend;
}

void ColorGradingEffect::awake() {
    // An image effect grades the picture of its own object's camera.
    if (!getComponent<Camera>()) {
        Log::warning("[ColorGradingEffect] '" + sceneObject().name() + "' has no Camera; nothing is graded");
    }
}

void ColorGradingEffect::describe(FieldRegistrar<ColorGradingEffect>& r) {
    r.field("lookupTexture", &ColorGradingEffect::mLookupTexture).field("blend", &ColorGradingEffect::mBlend);
}

}  // namespace engine
