#pragma once

#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/field_registrar_fwd.h"
#include "ui/ui_multi_number7.h"

namespace engine {
class CanvasGroup;
}

namespace tw {

// A number that pops: from its start it rises 100 units and fades out over
// 2 seconds of game time, then rests there invisible.
class UIFadeNumber : public UIMultiNumber7 {
public:
    static constexpr float cRiseSeconds = 2.0f;
    static constexpr float cRiseHeight = 100.0f;

    static void describe(engine::FieldRegistrar<UIFadeNumber>& r);

    // Replays the popup from its first start height at p's x and z.
    void setPos(engine::Vector3 p);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void setAlpha(float alpha);

    bool started = false;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Vector3 startPos{0.0f};
    float elapsed = 0.0f;
};

}  // namespace tw
