/*
 * Runs the ball along a straight track and throws it off the end. Binding accepts the ball only on
 * the entry rail of a pair; the approach then brings it onto the track and awaits the ride, so
 * both form one sequence. The start and end points are worked out from the arm's current rotation
 * and the length read at setup. The ride finishes on reaching the end, on passing it or on a time
 * limit, and each of these leads to the launch.
 */
#include "toys/toy_rail.h"

#include "ball/rumblet.h"
#include "core/game_utility_math.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/base/vector_math.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "online/debug_engine.h"

#include <limits>

namespace tw {

void ToyRail::awake() {
    mRailArm = findPart(&transform(), "RailArm");
    if (mRailArm) {
        // The z scale serves as the track's length. Without the child the length stays 1.
        if (engine::Transform* length = mRailArm->find("RailLong")) mRailLength = length->localScale().z;
    }
    // The partner only has to exist: onBind tests the reference and reads nothing from it.
    if (engine::SceneObject* pair = mRailPairObj.get()) mRailPair = pair->getComponent<ToyRail>();
    DebugEngine::WARNING(static_cast<bool>(mRailPair), "mRailPair is null");
}

engine::Quaternion ToyRail::armRotation() const { return (mRailArm ? *mRailArm : transform()).rotation(); }

engine::Vector3 ToyRail::getStartPos() const { return getPos() + engine::rotate(armRotation(), mStartOffset); }

engine::Vector3 ToyRail::getEndPos() const {
    // The track ends short of the scaled length: a length of 10 puts the end 8.4 beyond the start
    // offset.
    const engine::Vector3 along(0.0f, 0.0f, mRailLength * 0.87f - 0.3f);
    return getPos() + engine::rotate(armRotation(), mStartOffset + along);
}

engine::Vector3 ToyRail::getPos() const { return transform().position(); }

ToyState ToyRail::onBind(int contactPart, int) {
    // A rail without a partner lets the ball pass, just as the exit rail does.
    if (!mRailPair || !mIsBegin) {
        notify(ToyAct::Pass);
        return ToyState::None;
    }
    (void)startSequence(approach(contactPart == 0), "approach");
    return ToyState::Rail;
}

engine::Sequence ToyRail::approach(bool fromBody) {
    playToySE(SoundEffect::Rumbball);
    Rumblet* ball = mRumblet.get();
    if (!ball) co_return;
    const float duration = fromBody ? cBodyApproachTime : cArmApproachTime;
    const float start = engine::Time::time();
    const engine::Vector3 from = ball->getPos();
    // An arm hit joins the track at the point closest to the ball, so it keeps the distance it has
    // already covered; a body hit begins at the start.
    const engine::Vector3 target =
        fromBody ? getStartPos() : GameUtility::closestPointOnSegment(getStartPos(), getEndPos(), from);
    // Euler angles of a random rotation, taken as an axis.
    const engine::Vector3 spinAxis = engine::eulerAngles(engine::Random::rotation());
    const engine::wait::FixedStep step = engine::wait::fixedStep();
    while (!(engine::Time::time() > start + duration)) {
        const float t = GameUtility::inverseLerp01(engine::Time::time(), start, start + duration);
        engine::Vector3 p = from + (target - from) * t;
        // Only a body hit hops; the arc is added to the straight line and leaves the target
        // unchanged.
        if (fromBody) p.y += GameUtility::parabola(cHopHeight, t);
        ball->setPos(p);
        ball->rotate(spinAxis, cApproachSpin * engine::Time::deltaTime());
        co_await step;
        ball = mRumblet.get();
        if (!ball) co_return;
    }
    // Closes the gap left by the last pass, so that the ball stands exactly on the entry from
    // which the ride takes its direction.
    ball->setPos(target);
    co_await ride(target);
}

engine::Sequence ToyRail::ride(engine::Vector3 entry) {
    const engine::Vector3 end = getEndPos();
    const engine::Vector3 way = end - entry;
    // An entry on the end point has no direction: the first step launches.
    const engine::Vector3 velocity =
        engine::lengthSquared(way) > 0.0f ? engine::normalize(way) * cRideSpeed : engine::Vector3(0.0f);
    const engine::Vector3 spinAxis = transform().right();
    // Starts at the largest float so that the first distance cannot count as moving away.
    float nearest = std::numeric_limits<float>::max();
    // Five seconds at 12 units a second cover about 60 units. When the time runs out, the ball is
    // launched from where it is, without the snap to the end.
    const float deadline = engine::Time::time() + cRideLimit;
    const engine::wait::FixedStep step = engine::wait::fixedStep();
    Rumblet* ball = mRumblet.get();
    while (ball && engine::Time::time() < deadline) {
        ball->setPos(ball->getPos() + velocity * engine::Time::deltaTime());
        const float d2 = engine::lengthSquared(ball->getPos() - end);
        // Ends within about 0.32 units of the end, or once the distance grows, which catches a
        // step that jumps over it. Going from 0.6 before to 0.4 past gives 0.36 then 0.16, so the
        // ride continues; at 1.4 past, 1.96 exceeds 0.16 and the ball is put back on the end.
        if (d2 < cSnapDistanceSq || d2 > nearest) {
            ball->setPos(end);
            break;
        }
        nearest = d2;
        ball->rotate(spinAxis, cRideSpin * engine::Time::deltaTime());
        co_await step;
        // The loop condition tests the fetched ball, so a lost one ends the ride, and the check
        // below then skips the launch.
        ball = mRumblet.get();
    }
    if (!ball) co_return;
    // The launch frame is the rail's, not the arm's.
    ball->setShootRotate(transform().rotation());
    // A speed of 8 along z tilted up by 55 degrees, about (0, 6.6, 4.6). It is in the rail's
    // frame; the rail's rotation is passed beside it.
    const engine::Vector3 launch =
        engine::rotate(engine::angleAxis(-55.0f, engine::Vector3(1.0f, 0.0f, 0.0f)), engine::Vector3(0.0f, 0.0f, 8.0f));
    co_await seq_LaunchRumblet(launch, transform().rotation(), cLaunchSpin);
}

// mRailPairObj: the other rail of the pair. mIsBegin: this one takes the ball.
void ToyRail::describe(engine::FieldRegistrar<ToyRail>& r) {
    r.field("mRailPairObj", &ToyRail::mRailPairObj).field("mIsBegin", &ToyRail::mIsBegin);
}

}  // namespace tw
