#pragma once

#include "engine/base/math_types.h"
#include "engine/base/quaternion_math.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"

namespace tw {

// A fly-off piece: invoke flings its object up on a random heading and tilt,
// spinning, falling under a weak gravity, and switches it off after 10 s;
// reset puts it back as it was created. Moves per physics step, not per second.
class TobichiliKun : public engine::Component {
public:
    static constexpr float cFlightTime = 10.0f;  // seconds of game time

    static void describe(engine::FieldRegistrar<TobichiliKun>& r);

    engine::Vector3 Gravity = engine::Physics::gravity();  // 0.001 of it joins the velocity each step
    engine::Vector3 Direc{0.0f, 1.0f, 0.0f};               // extra push, in the parent's frame
    float Power = 1.0f;                                    // units a physics step
    float Angle = 60.0f;                                   // largest tilt from straight up, degrees
    float RotateSpeedMin = 2.0f;                           // degrees a physics step
    float RotateSpeedMax = 6.0f;

    void invoke();
    // Stops every flight still running, not only the newest.
    void reset();

protected:
    void awake() override;

private:
    static constexpr float cGravityShare = 0.001f;

    engine::Sequence scatter();

    engine::Vector3 mStartLocalPosition{0.0f};
    engine::Quaternion mStartLocalRotation = engine::identityRotation();
};

}  // namespace tw
