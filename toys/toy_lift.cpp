/*
 * Hauls the ball up on a platform, launches it at local height 0 and sinks back. Binding stops any
 * sinking and starts the carry; release starts the sinking, whose handle is kept for that purpose.
 * Both sequences move the platform through setHeight, which keeps the rope's length in step, and
 * turn the winch in opposite directions. The rest height is expected below 0, and its size over
 * Speed gives the time of either trip.
 */
#include "toys/toy_lift.h"

#include "ball/rumblet.h"
#include "core/game_utility_math.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/time.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace tw {

void ToyLift::awake() {
    if (!(Speed > 0.0f)) {
        // A rise would never end or take no time.
        engine::Log::warning(
            engine::format("[ToyLift] {0} has Speed {1}; it moves at {2}", sceneObject().name(), Speed, cDefaultSpeed));
        Speed = cDefaultSpeed;
    }
    mBase = transform().parent();
    if (!mBase)
        engine::Log::warning("[ToyLift] " + sceneObject().name() + " has no parent base; it lifts in world axes");
    // The winch hangs on the base, so without a base it is not looked for, and turnWinch then does
    // nothing.
    if (mBase) mPuller = findPart(mBase, "Puller");
    mRope = findPart(&transform(), "Rope");
}

void ToyLift::onEnable() {
    // The rest height is taken on the first enable only. A later one could find the platform
    // partway up and would record that height as its rest.
    if (mRestTaken) return;
    mRestTaken = true;
    mRestHeight = transform().localPosition().y;
    // Also puts the platform at x 0 and z 1 and fits the rope, whatever the placed values were.
    setHeight(mRestHeight);
}

void ToyLift::setHeight(float h) {
    transform().setLocalPosition(engine::Vector3(0.0f, h, 1.0f));
    // The rope grows as the platform hangs lower: at height -4.5 its y scale is 4.7, at the top
    // 0.2.
    if (mRope) mRope->setLocalScale(engine::Vector3(1.0f, 0.2f - h, 1.0f));
}

void ToyLift::turnWinch(float degrees) {
    if (mPuller) mPuller->rotate(engine::Vector3(1.0f, 0.0f, 0.0f), degrees);
}

engine::Quaternion ToyLift::baseRotation() const { return mBase ? mBase->rotation() : engine::identityRotation(); }

ToyState ToyLift::onBind(int, int) {
    // Bound again while sinking: the carry alone moves the platform.
    stopSequence(mLower);
    (void)startSequence(carry(), "carry");
    return ToyState::Lift;
}

void ToyLift::release() {
    ToyBase::release();
    mLower = startSequence(lower(), "lower");
}

engine::Sequence ToyLift::carry() {
    co_await seq_SeatRumblet();
    Rumblet* ball = mRumblet.get();
    if (!ball) co_return;
    const engine::Vector3 seat(0.0f, ball->getRadius(), 0.0f);

    playToySE(SoundEffect::Lift);
    const float start = engine::Time::time();
    // A rest height of -4.5 at Speed 9 takes 0.5 s. At 0 or above the duration is not positive, so
    // the loop is skipped and the launch follows at once.
    const float duration = -mRestHeight / Speed;
    ball->setShootRotate(baseRotation());
    report("rises");
    const engine::wait::FixedStep step = engine::wait::fixedStep();
    while (engine::Time::time() - start < duration) {
        const float t = GameUtility::ratio01(engine::Time::time() - start, duration);
        setHeight(mRestHeight + (0.0f - mRestHeight) * t);
        // At Speed 9 the winch turns 900 degrees a second, which comes to 100 degrees for each
        // unit climbed at any Speed.
        turnWinch(Speed * cWinchTurn * engine::Time::deltaTime());
        // Uses the platform's world position after setHeight, so the ball rides on this step's
        // height.
        ball->setPos(transform().position() + seat);
        ball->fixRotateToShootRotate();
        co_await step;
        ball = mRumblet.get();
        if (!ball) co_return;
    }
    // The last pass ends just below the top; this sets height 0 exactly.
    setHeight(0.0f);
    co_await seq_LaunchRumblet(ReshootVelocity, baseRotation(), cLaunchSpin);
}

engine::Sequence ToyLift::lower() {
    const float start = engine::Time::time();
    const float duration = -mRestHeight / Speed;
    report("sinks");
    const engine::wait::FixedStep step = engine::wait::fixedStep();
    while (engine::Time::time() - start < duration) {
        // The ratio grows from 0 to 1, so the platform goes from the top down to its rest height.
        setHeight(mRestHeight * GameUtility::ratio01(engine::Time::time() - start, duration));
        turnWinch(-Speed * cWinchTurn * engine::Time::deltaTime());
        co_await step;
    }
    setHeight(mRestHeight);
    report("is back at rest");
}

// Speed: units a second, above 0. ReshootVelocity: the launch, in the base's frame.
void ToyLift::describe(engine::FieldRegistrar<ToyLift>& r) {
    r.field("Speed", &ToyLift::Speed).field("ReshootVelocity", &ToyLift::ReshootVelocity);
}

}  // namespace tw
