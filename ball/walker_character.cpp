/*
 * Turns a requested move into heading, animation and body velocity. Move works out the turn and
 * forward amounts, rotates the transform and feeds the animator; onAnimatorMove converts the
 * distance the animation covered into a velocity for the body. That second half does nothing until
 * a first Move has set mGrounded, and start must have run to find the two components.
 */
#include "ball/walker_character.h"

#include "engine/base/time.h"
#include "engine/base/vector_math.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animator.h"
#include "engine/scene/animator_move.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

constexpr float cForwardDampTime = 0.1f;  // seconds

}  // namespace

void WalkerCharacter::start() {
    mAnimator = getComponent<engine::Animator>();
    mBody = getComponent<engine::RigidBody>();
    // Root motion moves the body; physics must not tip it over.
    if (mBody) mBody->setFreezeRotation(true);
}

void WalkerCharacter::Move(engine::Vector3 move) {
    if (engine::length(move) > 1.0f) move = engine::normalize(move);
    const engine::Vector3 local = transform().inverseTransformDirection(move);
    mGrounded = true;
    if (mAnimator) mAnimator->setApplyRootMotion(true);
    // Radians from straight ahead, positive towards local +x; a zero move gives 0 and so no turn.
    mTurnAmount = std::atan2(local.x, local.z);
    mForwardAmount = local.z;
    turnTowardMove();
    driveAnimator(local);
}

void WalkerCharacter::turnTowardMove() {
    const float speed = m_StationaryTurnSpeed +
                        (m_MovingTurnSpeed - m_StationaryTurnSpeed) * std::clamp(mForwardAmount, 0.0f, 1.0f);
    // The angle left scales the rate, so the turn slows as it closes: 60 degrees off (1.05 rad) at
    // forward 0.5 turns at about 1.05 * 270 = 283 degrees per second.
    transform().rotate(engine::Vector3(0, 1, 0), mTurnAmount * speed * engine::Time::deltaTime());
}

void WalkerCharacter::driveAnimator(engine::Vector3 localMove) {
    if (!mAnimator) return;
    mAnimator->setFloat("Forward", mForwardAmount, cForwardDampTime, engine::Time::deltaTime());
    // A zero move leaves the playback speed as it was.
    if (mGrounded && localMove != engine::Vector3(0.0f)) mAnimator->setSpeed(m_AnimSpeedMultiplier);
}

void WalkerCharacter::onAnimatorMove(const engine::AnimatorMove& move) {
    const float dt = engine::Time::deltaTime();
    if (!mGrounded || dt <= 0.0f || !mBody) return;
    engine::Vector3 v = move.deltaPosition * m_MoveSpeedMultiplier / dt;
    // Keeps the body's own vertical speed, so falling goes on undisturbed; the animation's
    // vertical motion is dropped.
    v.y = mBody->velocity().y;
    mBody->setVelocity(v);
}

void WalkerCharacter::describe(engine::FieldRegistrar<WalkerCharacter>& r) {
    r.field("m_MovingTurnSpeed", &WalkerCharacter::m_MovingTurnSpeed)
        .field("m_StationaryTurnSpeed", &WalkerCharacter::m_StationaryTurnSpeed)
        .field("m_MoveSpeedMultiplier", &WalkerCharacter::m_MoveSpeedMultiplier)
        .field("m_AnimSpeedMultiplier", &WalkerCharacter::m_AnimSpeedMultiplier);
}

}  // namespace tw
