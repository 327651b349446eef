/*
 * Takes the ball through a child curve in two chained sequences. Binding starts the pull-in, whose
 * last act is to start the ride, and the ride ends in the launch. The pull-in shrinks the ball and
 * the ride restores its scale just before launching. Both sequences fetch the ball again after a
 * wait and end without a launch once it is gone.
 */
#include "toys/toy_bezier_rail.h"

#include "ball/rumblet.h"
#include "core/game_utility_math.h"
#include "core/game_utility_scene.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/vector_math.h"
#include "engine/base/time.h"
#include "engine/scene/field_registrar.h"
#include "online/debug_engine.h"
#include "toys/bezier_curve.h"

#include <cmath>

namespace tw {

void ToyBezierRail::awake() {
    mCurve = GameUtility::findComponent<BezierCurve>(transform(), "BezierCurve");
    DebugEngine::WARNING(static_cast<bool>(mCurve), "[ToyBezierRail] No Bezier Curve is found.");
    // Negated so that a NaN is replaced as well as zero and negative values.
    if (!(Speed > 0.0f)) {
        // A ride that never advances would hold the ball for ever.
        engine::Log::warning(engine::format("[ToyBezierRail] {0} has Speed {1}; it rides at {2}", sceneObject().name(),
                                            Speed, cDefaultSpeed));
        Speed = cDefaultSpeed;
    }
}

// Folds a lost curve and one without points into a single null, so callers need one check before
// they sample or divide by the length.
BezierCurve* ToyBezierRail::curve() const {
    BezierCurve* found = mCurve.get();
    return found && found->pointCount() > 0 ? found : nullptr;
}

ToyState ToyBezierRail::onBind(int, int) {
    if (!curve()) return ToyState::None;
    playToySE(SoundEffect::Tube);
    (void)startSequence(seq_EnterRail(), "seq_EnterRail");
    return ToyState::Rail;
}

engine::Sequence ToyBezierRail::seq_EnterRail() {
    const engine::wait::FixedStep step = engine::wait::fixedStep();
    const float start = engine::Time::time();
    const float end = start + cEnterTime;
    Rumblet* ball = mRumblet.get();
    BezierCurve* path = curve();
    if (!ball || !path) co_return;
    const engine::Vector3 from = ball->getPos();
    const engine::Vector3 target = path->GetPointAt(0.0f);
    while (engine::Time::time() <= end) {
        // With the 0.1 s pull-in, f is 0.5 after 0.05 s: the ball is halfway to the curve's start
        // and at half its size.
        const float f = GameUtility::getRangeRate(engine::Time::time(), start, end);
        ball->setPos(from + (target - from) * f);
        ball->setScale(1.0f - f);
        co_await step;
        ball = mRumblet.get();
        if (!ball) co_return;
    }
    // The last pass usually falls a little short of the end time, so the exact start is set here;
    // the ride takes its first direction from it.
    ball->setPos(target);
    (void)startSequence(seq_RideRail(), "seq_RideRail");
}

engine::Sequence ToyBezierRail::seq_RideRail() {
    const engine::wait::FixedStep step = engine::wait::fixedStep();
    Rumblet* ball = mRumblet.get();
    BezierCurve* path = curve();
    if (!ball || !path) co_return;
    // Share of the curve covered in a step: Speed 1 on a curve of length 20 gives 0.05, about 19
    // samples. A length of 0 gives infinity, which skips the loop and launches at once.
    const float advance = Speed / path->length();
    engine::Vector3 previous = ball->getPos();
    engine::Quaternion heading = engine::identityRotation();
    float roll = 0.0f;
    // Begins one step in, as the ball already sits at t = 0. The point at t = 1 is not sampled;
    // the launch leaves from the last sample before it.
    for (float t = advance; t < 1.0f; t += advance) {
        const engine::Vector3 p = path->GetPointAt(t);
        // Two equal samples give no direction: the heading stays.
        if (engine::lengthSquared(p - previous) > 0.0f) heading = engine::lookRotation(p - previous);
        roll += cRollStep;
        // The roll is multiplied on the right, so it turns about the heading's own right axis. The
        // eighth sample makes 384 degrees, applied as 24.
        ball->setPosRot(p, heading * engine::angleAxis(std::fmod(roll, 360.0f), engine::cVector3Right));
        previous = p;
        co_await step;
        ball = mRumblet.get();
        path = curve();
        if (!ball || !path) co_return;
    }
    ball->setScale(1.0f);
    ball->setShootRotate(heading);
    // The launch vector is relative to the heading, which is passed beside it. With the defaults,
    // 8 along z tilted by -30 degrees becomes about (0, 4, 6.9).
    co_await seq_LaunchRumblet(engine::rotate(engine::euler(ExitAngle), engine::Vector3(0.0f, 0.0f, Power)), heading,
                               cLaunchSpin);
}

// Speed: curve length per physics step, above 0. ExitAngle: the launch's
// Euler angles from the last heading. Power: launch speed.
void ToyBezierRail::describe(engine::FieldRegistrar<ToyBezierRail>& r) {
    r.field("Speed", &ToyBezierRail::Speed).field("ExitAngle", &ToyBezierRail::ExitAngle).field("Power", &ToyBezierRail::Power);
}

}  // namespace tw
