#pragma once

#include "engine/base/math_types.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"
#include "engine/sequence/sequence_handle.h"

namespace tw {

// A scatter piece: flies off, spinning, when set off, hides after a while
// and can be put back where it was made.
class TobichiliKun : public engine::Component {
public:
    static constexpr float cHideSec = 10.0f;  // seconds of flight before the piece hides

    static void describe(engine::FieldRegistrar<TobichiliKun>& r);

    void invoke();
    void reset();
    bool isFlying() const { return !mFlight.isDone(); }

    engine::Vector3 Gravity{0.0f, -9.81f, 0.0f};
    engine::Vector3 Direc{0.0f, 1.0f, 0.0f};
    float Power = 5.0f;
    float Angle = 0.0f;  // degrees the flight leans off Direc, about x
    float RotateSpeedMin = 90.0f;  // degrees per second
    float RotateSpeedMax = 360.0f;

protected:
    void awake() override;

private:
    engine::Sequence seq_Flight();

    engine::Vector3 mStartPosition{0.0f};
    engine::Quaternion mStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::SequenceHandle mFlight;
};

}  // namespace tw
