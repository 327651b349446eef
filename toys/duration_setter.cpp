#include "toys/duration_setter.h"

#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "ui/ui_tween.h"

#include <cmath>

namespace tw {

void DurationSetter::awake() {
    for (UITween* tween : sceneObject().getComponents<UITween>()) mTweens.emplace_back(tween);
}

void DurationSetter::onEnable() { simulate(0.0f); }

void DurationSetter::simulate(float t) {
    for (const engine::Ref<UITween>& ref : mTweens) {
        UITween* tween = ref.get();
        if (!tween) continue;
        // The remainder by a Duration of 0 or less is NaN.
        tween->setTime(tween->Duration > 0.0f ? std::fmod(cStartDuration + t, tween->Duration) : 0.0f);
    }
}

// cStartDuration: the tweens' time offset, seconds.
void DurationSetter::describe(engine::FieldRegistrar<DurationSetter>& r) {
    r.field("cStartDuration", &DurationSetter::cStartDuration);
}

}  // namespace tw
