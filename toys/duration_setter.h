#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <vector>

namespace tw {

class UITween;

// Staggers the tweens of its object: each enable puts them at a time offset
// (flags on a row of poles wave out of step).
class DurationSetter : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<DurationSetter>& r);

    float cStartDuration = 0.0f;  // seconds

    // Every tween to (cStartDuration + t) modulo its Duration.
    void simulate(float t);

protected:
    void awake() override;
    void onEnable() override;

private:
    std::vector<engine::Ref<UITween>> mTweens;
};

}  // namespace tw
