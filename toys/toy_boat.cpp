/*
 * Ferries the ball from the boat's placed position to its parent's origin and returns empty.
 * Binding starts the crossing, which seats the ball, moves boat and ball together and launches;
 * release starts the return. Both directions share the berth position, the travel time and the
 * same easing. The return's handle is kept so that a new binding can stop it before two sequences
 * move one boat.
 */
#include "toys/toy_boat.h"

#include "ball/rumblet.h"
#include "core/game_utility_math.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/base/vector_math.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "ui/easing_functions.h"

namespace tw {

void ToyBoat::awake() {
    if (!(Speed > 0.0f)) {
        // A crossing would never end or take no time.
        engine::Log::warning(
            engine::format("[ToyBoat] {0} has Speed {1}; it sails at {2}", sceneObject().name(), Speed, cDefaultSpeed));
        Speed = cDefaultSpeed;
    }
    // The landing is the local origin, so the berth's local position is also the whole route, and
    // its length over Speed is the crossing time: 18 units at 9 a second take 2 s.
    mHomePosition = transform().localPosition();
    mTravelTime = engine::length(mHomePosition) / Speed;
}

float ToyBoat::sailed(float elapsed) const {
    // The easing is symmetric: a quarter of the time covers an eighth of the way, half the time
    // covers half.
    return EasingFunctions::easeInOutQuad(0.0f, 1.0f, GameUtility::getRate(elapsed, mTravelTime));
}

ToyState ToyBoat::onBind(int, int) {
    // Bound again while sailing back: the crossing alone moves the boat.
    stopSequence(mSailBack);
    (void)startSequence(seq_Sail(), "seq_Sail");
    return ToyState::Lift;
}

void ToyBoat::release() {
    ToyBase::release();
    mSailBack = startSequence(seq_SailBack(), "seq_SailBack");
}

engine::Sequence ToyBoat::seq_Sail() {
    co_await seq_SeatRumblet();
    // The ball can go while it is being seated, so it is fetched only after that wait.
    Rumblet* ball = mRumblet.get();
    if (!ball) co_return;
    // Lifts the ball's centre by its radius along world y, so that it rests on the boat's origin
    // instead of sinking into it.
    const engine::Vector3 seat(0.0f, ball->getRadius(), 0.0f);

    playToySE(SoundEffect::Boat);
    const float start = engine::Time::time();
    mTravelTime = engine::length(transform().localPosition()) / Speed;
    ball->setShootRotate(transform().rotation());
    report("sets sail");
    const engine::wait::FixedStep step = engine::wait::fixedStep();
    // A boat away from its berth jumps to the route's start and arrives sooner.
    while (engine::Time::time() - start < mTravelTime) {
        // Runs from the berth at share 0 to the origin at share 1. The boat moves before the ball
        // is placed, or the ball would trail by a step.
        transform().setLocalPosition(mHomePosition - mHomePosition * sailed(engine::Time::time() - start));
        ball->setPos(transform().position() + seat);
        ball->fixRotateToShootRotate();
        co_await step;
        ball = mRumblet.get();
        if (!ball) co_return;
    }
    co_await seq_LaunchRumblet(ReshootVelocity, transform().rotation(), cLaunchSpin);
}

engine::Sequence ToyBoat::seq_SailBack() {
    const float start = engine::Time::time();
    report("sails back");
    const engine::wait::FixedStep step = engine::wait::fixedStep();
    while (engine::Time::time() - start < mTravelTime) {
        transform().setLocalPosition(mHomePosition * sailed(engine::Time::time() - start));
        co_await step;
    }
    // The loop stops short of a full share, so the exact berth is set here; the next crossing
    // measures its distance from this position.
    transform().setLocalPosition(mHomePosition);
    report("is back at its berth");
}

// Speed: units a second, above 0. ReshootVelocity: the launch, in the boat's axes.
void ToyBoat::describe(engine::FieldRegistrar<ToyBoat>& r) {
    r.field("Speed", &ToyBoat::Speed).field("ReshootVelocity", &ToyBoat::ReshootVelocity);
}

}  // namespace tw
