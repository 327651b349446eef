#pragma once

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"
#include "ui/color_grading_pattern.h"

namespace tw {

// Pulses the "_TintColor" of its own renderer between ColorMin and ColorMax,
// about once a frame on game time, for as long as its object is active. The
// colour goes to the renderer's own material instance, so objects sharing
// the material are not tinted. Pattern is read once, at start; Speed and the
// colours at every step.
class ColorGrading : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<ColorGrading>& r);

    static constexpr float cStepSeconds = 0.016f;  // game time between blend steps

    engine::Color ColorMax = engine::Color::white();  // at blend 1
    engine::Color ColorMin = engine::Color::black();  // at blend 0
    ColorGradingPattern Pattern = ColorGradingPattern::Linear;
    float Speed = 0.5f;  // phase per step, for Linear and Sin

protected:
    void start() override;

private:
    engine::Sequence seq_Pulse();

    engine::Ref<engine::Renderer> mRenderer;
};

}  // namespace tw
