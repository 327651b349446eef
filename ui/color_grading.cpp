#include "ui/color_grading.h"

#include "core/game_utility_math.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"

#include <cmath>

namespace tw {
namespace {

// The next blend value; Linear and Sin advance the phase by speed first.
// Values outside Linear and Sin wander like Fluctuations.
float nextBlend(ColorGradingPattern pattern, float blend, float& phase, float speed) {
    switch (pattern) {
    case ColorGradingPattern::Linear:
        phase += speed;
        return std::fabs(1.0f - std::fmod(phase, 2.0f));  // falls 1 → 0, climbs back to 1
    case ColorGradingPattern::Sin:
        phase += speed;
        return 0.5f * (1.0f + std::sin(phase));
    default:
        return GameUtility::fluctuate(blend);
    }
}

}  // namespace

void ColorGrading::start() {
    mRenderer = getComponent<engine::Renderer>();
    if (!mRenderer) {
        engine::Log::error("[ColorGrading] on '" + sceneObject().name() + "': no renderer to tint");
        return;
    }
    // Never stopped by hand: deactivating or destroying the object ends it.
    [[maybe_unused]] engine::SequenceHandle pulse = startSequence(seq_Pulse(), "seq_Pulse");
}

// At most one step a frame: below 62.5 frames a second it steps every frame.
engine::Sequence ColorGrading::seq_Pulse() {
    float blend = 0.5f;
    float phase = 0.0f;
    const ColorGradingPattern pattern = Pattern;
    const auto step = engine::wait::seconds(cStepSeconds);
    for (;;) {
        if (!mRenderer) co_return;
        blend = nextBlend(pattern, blend, phase, Speed);
        mRenderer->material()->setColor(engine::Material::cTintColor, engine::lerp(ColorMin, ColorMax, blend));
        co_await step;
    }
}

void ColorGrading::describe(engine::FieldRegistrar<ColorGrading>& r) {
    r.field("ColorMax", &ColorGrading::ColorMax)
        .field("ColorMin", &ColorGrading::ColorMin)
        .field("Pattern", &ColorGrading::Pattern)
        .field("Speed", &ColorGrading::Speed);
}

}  // namespace tw
