// The rider's skill in the frames without a new tap: held touches and the
// spins that act on their own.
#include "ball/rumblet.h"

#include "ball/rumblet_cam.h"
#include "ball/shot_math.h"
#include "ball/skill_table.h"
#include "core/game_utility_math.h"
#include "core/touch_input.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/time.h"
#include "engine/base/vector_math.h"
#include "engine/physics/rigid_body.h"
#include "screens/ui_manager_ch.h"

#include <algorithm>

namespace tw {
namespace {

// Works out the skill for a frame without a new press and returns the state that updateSkill
// should store. Spins from the table act by themselves, while the other skills mostly follow
// whether the touch is held. Glide and parachute take mShootRotate from the velocity when the hold
// starts, then steer body and rotation by it until a hit or the ground ends them. Such an end is
// written straight to mSkillState, which updateSkill checks before it uses the returned value.
constexpr engine::Vector3 cUp{0, 1, 0};
constexpr engine::Vector3 cDown{0, -1, 0};
constexpr float cDivePush = 14.0f;
constexpr float cParachuteFall = -2.0f;
constexpr float cParachuteSpeed = 2.0f;
constexpr float cParachuteTilt = 5.0f;  // degrees the canopy leans into a steer
constexpr float cSkillTurnRate = 30.0f;
constexpr float cShrinkRate = 8.0f;

}  // namespace

// During this call mSkillState still holds the previous frame's result. The branches rely on that
// to notice the first frame of a hold and the frame of its release.
SkillState Rumblet::heldSkill(bool pressing) {
    using SkillTable::LevelRow;
    const int level = mData.skillLevel;
    if (const SkillTable::Spin* spin = SkillTable::findSpin(mData.skill)) {
        if (mBody) {
            const engine::Vector3 axis = spin->aboutForward ? engine::Vector3(0, 0, 1) : engine::Vector3(1, 0, 0);
            // The cast and the clamp keep the index within the first three entries; a size of 3 or
            // more uses entry 2.
            const float torque = ShotMath::cSizeTorqueTable[std::min<std::size_t>(std::size_t(mData.size), 2)];
            // Written anew on each call, so contacts cannot wear the spin down for long. The axis
            // is turned by mShootRotate to stay fixed to the shot's heading.
            mBody->setAngularVelocity(engine::rotate(mShootRotate, axis) *
                                      (SkillTable::levelFactor(spin->row, level) * torque));
        }
        // Touching the ground spends the spin. The Ready returned below is then ignored, since
        // updateSkill sees Done first.
        if (mOnGround) setSkillState(SkillState::Done);
        return SkillState::Ready;
    }
    switch (mData.skill) {
        case SkillID::Glide:
        case SkillID::Dive:
            if (pressing) {
                glide();
                // glide may have ended the skill in this very call, so the state is read again
                // instead of assuming Active.
                return mSkillState == SkillState::Done ? SkillState::Done : SkillState::Active;
            }
            if (mSkillState != SkillState::Active) return SkillState::Ready;
            if (mUICH) mUICH->setWingVisible(false, *this);
            // Letting go of Glide gives Ready, so it can be held again in the same shot. Dive goes
            // on to its downward push and is spent.
            if (mData.skill == SkillID::Glide) return SkillState::Ready;
            startPush(cDown * cDivePush, 0.0f, false);
            // Marked here because the push takes time to settle; updateSkill can then report the
            // end in the same frame.
            setSkillState(SkillState::Done);
            return SkillState::Done;
        case SkillID::Parachute:
            if (pressing) {
                parachute();
                return mSkillState == SkillState::Done ? SkillState::Done : SkillState::Active;
            }
            if (mUICH) mUICH->hideSkillParachute();
            return SkillState::Ready;
        case SkillID::Brake:
            if (!pressing) return SkillState::Ready;
            if (mOnGround && mBody) {
                const float f = SkillTable::levelFactor(LevelRow::Brake, level);
                const engine::Vector3 v = mBody->velocity();
                // Applied per call, so the slowing compounds: with a factor of 0.9 a speed of 10
                // becomes 9, then 8.1. The vertical part is kept so that braking does not
                // interfere with a fall or a bounce.
                mBody->setVelocity(engine::Vector3(v.x * f, v.y, v.z * f));
            }
            return SkillState::Active;
        case SkillID::Shrink: {
            const engine::Vector3 target(pressing ? CharaRecord::getInnerScale(mData.size) : 1.0f);
            // Covers a share of the remaining gap per frame: at 0.02 seconds that is 0.16 of it.
            // The scale nears its target without landing on it exactly, which is why endSkill sets
            // 1 outright.
            transform().setLocalScale(
                engine::lerp(transform().localScale(), target, engine::Time::deltaTime() * cShrinkRate));
            if (pressing) {
                if (mSkillState != SkillState::Active) playSE(SoundEffect::Down);
                return SkillState::Active;
            }
            if (mSkillState == SkillState::Active) playSE(SoundEffect::Raise);
            return SkillState::Ready;
        }
        case SkillID::Speedup:
            // Runs on released frames too, where setSkillTimeScale returns early unless this ball
            // had changed the speed.
            setSkillTimeScale(pressing ? SkillTable::levelFactor(LevelRow::Speed, level) : 1.0f);
            return pressing ? SkillState::Active : SkillState::Ready;
        case SkillID::Hopspin:
            // Holding does not start this spin. It waits for Active, which seq_SkillShot sets for
            // a push started with keepActive.
            if (mSkillState != SkillState::Active) return SkillState::Ready;
            if (mBody) {
                const float torque = ShotMath::cSizeTorqueTable[std::min<std::size_t>(std::size_t(mData.size), 2)];
                mBody->setAngularVelocity(engine::rotate(mShootRotate, engine::Vector3(1, 0, 0)) *
                                          (SkillTable::levelFactor(LevelRow::HopSpin, level) * torque));
            }
            if (mOnGround) setSkillState(SkillState::Done);
            return SkillState::Active;
        default:
            return SkillState::Ready;
    }
}

// One frame of a held glide, for Glide and Dive alike.
void Rumblet::glide() {
    if (mSkillState != SkillState::Active) {
        adjustShootRotateFromVelocity();
        if (mUICH) mUICH->setWingVisible(true, *this);
        playSE(SoundEffect::Glide);
    }
    // Tested after the start actions, so a hold that begins on the ground ends within the same
    // call.
    if (mHitInStep || mOnGround) {
        if (mUICH) mUICH->setWingVisible(false, *this);
        setSkillState(SkillState::Done);
        return;
    }
    const engine::Quaternion pitch = engine::angleAxis(SkillTable::glidePitch(mData.skillLevel), engine::Vector3(1, 0, 0));
    // Replaces the whole velocity, so gravity does not build up during the glide. The pitch is
    // applied inside the heading, and mSpeed sets how fast the ball travels along it.
    if (mBody) mBody->setVelocity(engine::rotate(mShootRotate * pitch, engine::Vector3(0, 0, 1)) * mSpeed);
    slerpRot(mShootRotate, engine::Time::deltaTime() * cSkillTurnRate);
    if (mUICH) mUICH->updateWingPos(*this);
}

void Rumblet::parachute() {
    if (mSkillState != SkillState::Active) {
        adjustShootRotateFromVelocity();
        playSE(SoundEffect::Glide);
    }
    if (mHitInStep || mOnGround) {
        setSkillState(SkillState::Done);
        if (mUICH) mUICH->hideSkillParachute();
        return;
    }
    const float cameraYaw = mCamera ? mCamera->getRotateTarget() : 0.0f;
    const engine::Vector2 drag = mInput ? mInput->getDeltaFromTouchBased() : engine::Vector2(0.0f);
    // The drag is scaled by 0.01 and limited to 2 on each axis, so a drag of 150 gives 1.5 and one
    // of 400 gives 2. Turning it by the camera's yaw makes the steer relative to the view.
    const engine::Vector3 steer = engine::rotate(engine::angleAxis(cameraYaw, cUp),
                                                 GameUtility::toXZ(GameUtility::clampEach(drag * 0.01f, 2.0f)));
    const float f = SkillTable::levelFactor(SkillTable::LevelRow::Parachute, mData.skillLevel);
    if (mBody) {
        // Also a full replacement, with a set sink speed in place of gravity. The level only
        // changes the forward part: a factor of 1.5 gives 3.
        mBody->setVelocity(engine::rotate(mShootRotate, engine::Vector3(0.0f, cParachuteFall, cParachuteSpeed * f)) -
                           steer);
    }
    slerpRot(mShootRotate, engine::Time::deltaTime() * cSkillTurnRate);
    // Without a steer there is no axis to lean about.
    const engine::Vector3 lean = engine::cross(steer, cUp);
    // Comes after slerpRot, which pulls the rotation back towards the heading each frame;
    // otherwise the tilts would add up.
    if (engine::lengthSquared(lean) > 0.0f) transform().rotate(lean, cParachuteTilt);
    if (mUICH) mUICH->showSkillParachute(getPos(), getRot());
}

}  // namespace tw
