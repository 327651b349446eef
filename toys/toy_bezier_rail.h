#pragma once

#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"
#include "toys/toy_base.h"

namespace tw {

class BezierCurve;

// A tube along the curve of its child "BezierCurve": pulls the ball in,
// shrunk, carries it along rolling, one sample a physics step, and launches
// it along its last direction of travel tilted by ExitAngle.
class ToyBezierRail : public ToyBase {
public:
    static void describe(engine::FieldRegistrar<ToyBezierRail>& r);

    static constexpr float cDefaultSpeed = 1.0f;

    float Speed = cDefaultSpeed;  // curve length per physics step
    engine::Vector3 ExitAngle{-30.0f, 0.0f, 0.0f};  // degrees, from the last heading
    float Power = 8.0f;  // launch speed, units per second

protected:
    void awake() override;
    ToyState onBind(int contactPart, int reserved) override;

private:
    static constexpr float cEnterTime = 0.1f;   // seconds of the pull-in
    static constexpr float cRollStep = 48.0f;   // degrees a sample
    static constexpr float cLaunchSpin = 10.0f;

    // The curve, when it still exists and has an anchor.
    BezierCurve* curve() const;
    engine::Sequence seq_EnterRail();
    engine::Sequence seq_RideRail();

    engine::Ref<BezierCurve> mCurve;
};

}  // namespace tw
