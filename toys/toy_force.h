#pragma once

#include "core/sound_effect.h"
#include "engine/base/math_types.h"
#include "engine/scene/field_registrar_fwd.h"
#include "toys/toy_base.h"

namespace tw {

// A force pad: gives the ball one push a shot and lets it fly on.
class ToyForce : public ToyBase {
public:
    static void describe(engine::FieldRegistrar<ToyForce>& r);

    engine::Vector3 cPushForce{0.0f};  // an impulse
    SoundEffect Sound = SoundEffect::None;
    bool TransformDirection = false;  // the push turns with the pad

protected:
    ToyState onBind(int contactPart, int reserved) override;
};

}  // namespace tw
