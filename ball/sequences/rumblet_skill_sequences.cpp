// The timed parts of a skill: a push, a flight, a blast, a delayed blast and
// a gathering.
#include "ball/rumblet.h"

#include "ball/ball_text.h"
#include "ball/rumblet_cam.h"
#include "ball/skill_table.h"
#include "core/effect_manager.h"
#include "core/world.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/sequence/wait.h"
#include "screens/ui_manager_ch.h"
#include "ui/ui_manager_2d.h"

namespace tw {
namespace {

// Carries out the parts of a skill that need time. Push, flight and blast open alike: holdForSkill
// saves the zoom and takes the heading, flashSkill fixes the ball, and a wait of cSkillReactWait
// follows before anything moves. Each then restores the zoom and sets the closing state. The
// delayed blast and the gathering run beside the ball's motion and leave mSkillState alone.
constexpr float cPushSettle = 0.08f;  // seconds after a push before the skill is spent
constexpr float cPushShake = 0.05f;
constexpr float cCollectSec = 3.0f;

}  // namespace

// Call it before flashSkill: the heading comes from the velocity, which has to be read before the
// body is fixed. The caller must keep the returned zoom and restore it after the wait.
float Rumblet::holdForSkill() {
    setSkillState(SkillState::Reacting);
    const float savedZoom = mCamera ? mCamera->getCameraZoomRatio() : 0.0f;
    if (mCamera) mCamera->setCameraZoom(0.0f);
    adjustShootRotateFromVelocity();
    return savedZoom;
}

void Rumblet::flashSkill() {
    fixRigidBody();
    playSE(SoundEffect::Skill);
    if (mUI2D) mUI2D->showSkillEffect(world2UIPos(getPos()));
}

engine::Sequence Rumblet::seq_SkillShot(engine::Vector3 push, float torque, bool keepActive) {
    const float savedZoom = holdForSkill();
    flashSkill();
    // The push in world directions, for the arrow, the log and the effect; shoot is given the
    // unturned push.
    const engine::Vector3 along = engine::rotate(mShootRotate, push);
    if (mUICH) mUICH->showSkillArrow(getPos(), engine::lookRotation(along), getRadius(), cSkillReactWait);
    co_await engine::wait::seconds(cSkillReactWait);

    shoot(push, torque);
    reportSkill("push " + shownVector(along));
    // The effect faces against the push, so it trails behind the ball.
    if (mWorld && mWorld->getEffect()) mWorld->getEffect()->emit(EffectKind::Dash, getPos(), engine::lookRotation(-along));
    playSE(SoundEffect::Shoot0);
    if (mCamera) {
        mCamera->setCameraZoom(savedZoom);
        mCamera->shakeCamera(cPushShake);
    }
    co_await engine::wait::seconds(cPushSettle);
    // Set only after the short settling time, so until then the skill does not count as spent or
    // as Active from this push.
    setSkillState(keepActive ? SkillState::Active : SkillState::Done);
}

engine::Sequence Rumblet::seq_SkillFly(engine::Vector3 flyVelocity) {
    const float savedZoom = holdForSkill();
    flashSkill();
    if (mUICH) {
        mUICH->showSkillArrow(getPos(), engine::lookRotation(engine::rotate(mShootRotate, flyVelocity)), getRadius(),
                              cSkillReactWait);
    }
    co_await engine::wait::seconds(cSkillReactWait);

    playSE(SoundEffect::Glider);
    if (mCamera) mCamera->setCameraZoom(savedZoom);
    // The ball has been fixed since flashSkill and must be free before the loop sets its velocity.
    releaseRigidBody();
    transform().setRotation(mShootRotate);
    if (mUICH) mUICH->setWingVisible(true, *this);
    const float flyEndTime = engine::Time::time() + cGliderSec;
    reportSkill("flight " + shownVector(engine::rotate(mShootRotate, flyVelocity)));
    while (flyEndTime > engine::Time::time()) {
        // Repeated each frame, so gravity cannot bend the flight and it keeps its direction and
        // speed.
        if (mBody) mBody->setVelocity(engine::rotate(mShootRotate, flyVelocity));
        if (mUICH) mUICH->updateWingPos(*this);
        // A hit ends the flight early but still passes through the clean-up below, so the wings
        // are hidden either way.
        if (mHitInStep) break;
        co_await engine::wait::frame();
    }
    if (mUICH) mUICH->setWingVisible(false, *this);
    reportSkill("flight ends at " + shownVector(getPos()));
    setSkillState(SkillState::Done);
}

engine::Sequence Rumblet::seq_SkillBomb() {
    const float savedZoom = holdForSkill();
    // Both velocities are saved before flashSkill fixes the body, and are put back once it is
    // released, so the ball carries on as if it had not stopped.
    const engine::Vector3 savedVelocity = mBody ? mBody->velocity() : engine::Vector3(0.0f);
    const engine::Vector3 savedAngularVelocity = mBody ? mBody->angularVelocity() : engine::Vector3(0.0f);
    flashSkill();
    co_await engine::wait::seconds(cSkillReactWait);

    // Goes off while the ball is still held; the saved motion is restored only afterwards.
    explode();
    if (mCamera) mCamera->setCameraZoom(savedZoom);
    releaseRigidBody();
    if (mBody) {
        mBody->setVelocity(savedVelocity);
        mBody->setAngularVelocity(savedAngularVelocity);
    }
    setSkillState(SkillState::Done);
}

engine::Sequence Rumblet::seq_DelayedBomb() {
    co_await engine::wait::seconds(cSkillReactWait);
    explode();
}

engine::Sequence Rumblet::seq_SkillCollect() {
    // Read once, so the circle shown and the reach used are the same throughout.
    const float collectRadius = SkillTable::collectRadius(mData.skillLevel);
    if (mUICH) mUICH->showSkillFireCircle(*this, collectRadius);
    const float collectEndTime = engine::Time::time() + cCollectSec;
    reportSkill("gathering within " + shownNumber(collectRadius));
    while (engine::Time::time() < collectEndTime) {
        collectItems(collectRadius);
        // Tested after collecting, so the items in reach are still taken in the frame in which the
        // shot ends. Leaving Shoot stops the gathering before its 3 seconds are up.
        if (!isCharaState(CharaState::Shoot)) co_return;
        co_await engine::wait::frame();
    }
}

}  // namespace tw
