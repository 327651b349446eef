/*
 * Works out the hawk's next pose as a small state machine. mCharaState holds the phase last
 * reacted to, while the perched flag cuts the step short before any flight. step edits the
 * caller's pose and reports each change in the events it returns.
 */
#include "bosses/boss_hawk_rules.h"

#include "engine/base/vector_math.h"

namespace tw {

engine::Vector3 BossHawkRules::hoverPoint(engine::Vector3 ballPosition) const {
    return ballPosition + engine::rotate(mHoverTurn, mHoverOffset);
}

engine::Vector3 BossHawkRules::markerPoint(engine::Vector3 ballPosition) {
    return ballPosition + engine::Vector3(0.0f, -0.4f, 0.0f);
}

BossHawkRules::Events BossHawkRules::step(const BallView& ball, float deltaTime, Pose& pose) {
    Events events;
    // Acts only on the change to Idle. A ball resting at z = -24 brings the hawk in 5 above its
    // hover point; one at z = -30 sends it to the perch.
    if (mCharaState != CharaState::Idle && ball.state == CharaState::Idle) {
        mCharaState = CharaState::Idle;
        if (ball.position.z >= AppearLimitZ) {
            mTargetPos = hoverPoint(ball.position);
            pose.rotation = mHoverRotation;
            pose.position = mTargetPos + engine::Vector3(0.0f, 5.0f, 0.0f);
            mIsPerched = false;  // a collider once off stays off
            events.droppedIn = true;
        } else if (!mIsPerched) {
            perch(pose, events);
        }
    }
    if (mIsPerched) {
        if (mIsDefeated) return events;
        if (ball.cameraYaw) pose.rotation = engine::euler(0.0f, *ball.cameraYaw + 180.0f, 0.0f);
        // Compares squares to avoid a root: a distance of 1.4 gives 1.96, under 2.25.
        if (engine::lengthSquared(ball.position - pose.position) < BeatRadius * BeatRadius) {
            mIsDefeated = true;
            events.beaten = true;
        }
        return events;
    }
    if (mCharaState == CharaState::Shoot) {
        pose.position += engine::rotate(pose.rotation, mHoverOffset * 2.0f * deltaTime);
    } else if (mCharaState == CharaState::Idle) {
        // Covers a share of the remaining gap: 0.02 s gives a factor of 0.4.
        pose.position = engine::lerp(pose.position, mTargetPos, deltaTime * ApproachRate);
        if (ball.state == CharaState::Shoot) {
            mCharaState = CharaState::Shoot;
            events.tookOff = true;
        }
    }
    // Checked after the movement, so the perch position replaces this frame's flight.
    if (ball.position.z < RetreatLimitZ) perch(pose, events);
    return events;
}

void BossHawkRules::perch(Pose& pose, Events& events) {
    pose.position = mPerchPos;
    mIsPerched = true;
    events.perched = true;
}

}  // namespace tw
