// The ball's frame update, its rolling and stop detection, and its physics
// step: camera, shadow, building fade and the two skill markers.
#include "ball/rumblet.h"

#include "ball/rumblet_cam.h"
#include "ball/shot_math.h"
#include "core/effect_manager.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/base/vector_math.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "screens/ui_manager_ch.h"
#include "stage/sequence_data.h"
#include "ui/ui_manager_2d.h"

namespace tw {
namespace {

constexpr float cSnowDrag = 0.5f;  // velocity factor per physics step of snow contact

// Relies on the order of CharaState: a state added between Idle and Shoot counts as play.
bool isPlayState(CharaState s) { return s >= CharaState::Idle && s <= CharaState::Shoot; }

}  // namespace

// Input is refreshed first so that the state handler sees this frame's presses. Time is added
// last, so a handler reads the state time without the current frame.
void Rumblet::update() {
    if (mInput) mInput->updateInput();
    switch (mState) {
        case CharaState::Idle: updateIdle(); break;
        case CharaState::Aim: updateAim(); break;
        case CharaState::Charge: updateCharge(); break;
        case CharaState::Shoot: updateShoot(); break;
        default: break;
    }
    mStateTime += engine::Time::deltaTime();
}

void Rumblet::updateShoot() {
    // While a toy is active or a skill is reacting, nothing below runs, neither the stop detection
    // nor the fall check.
    if (mToyState != ToyState::None || mSkillState == SkillState::Reacting) return;
    const bool replay = mWorld && mWorld->isReplayMode();
    // In a replay updateSkill is not called. When it returns true it has claimed the frame, and
    // braking and stopping wait.
    if (!replay && mSkillState != SkillState::Done && mInput &&
        updateSkill(mInput->isPressed(), mInput->isPressing())) {
        if (mUI2D) mUI2D->hideSkillInGame();
        return;
    }
    if (!mBody) return;
    mSpeed = engine::length(mBody->velocity());
    // The grace time keeps a ball that has only just been shot from being taken for one at rest;
    // on a moving gimmick the stop tests are off as well.
    if (mStateTime > cLaunchGrace && !(mWorld && mWorld->isMovingGimmick())) {
        // The ray starts at the centre, so it finds ground up to 0.1 below the ball's surface:
        // with a radius of 0.5 it is 0.6 long.
        const std::optional<engine::PhysicsHit> ground = engine::Physics::raycast(
            getPos(), engine::Vector3(0, -1, 0), getRadius() + 0.1f, cGroundMask);
        mOnGround = ground.has_value();
        // The dot product is the cosine of the slope, so ground steeper than cFlatDot allows gets
        // no brake and the ball keeps rolling.
        if (ground && mSpeed < mBrakeSpeed && engine::dot(engine::Vector3(0, 1, 0), ground->normal) >= cFlatDot) {
            // mSpeed still holds the speed from before the brake, so a ball braked below
            // cStopSpeed in this frame stands up in a later one.
            mBody->setVelocity(mBody->velocity() * ShotMath::brakeFactor(mSpeed, mBrakeSpeed, mBrakeRate));
            if (mSpeed < cStopSpeed) {
                standup();
                return;
            }
        }
        // This needs no ground contact or flat slope, so it also ends the shot of a ball that is
        // wedged or creeping. The slow time must be unbroken: one faster frame sets it back to
        // zero.
        if (mSpeed < cSlowSpeed) {
            mSlowTime += engine::Time::deltaTime();
            if (mSlowTime >= cSlowStopSec) {
                mSlowTime = 0.0f;
                standup();
                return;
            }
        } else {
            mSlowTime = 0.0f;
        }
    }
    if (getPos().y < cForceHellHeight) startHell();
}

void Rumblet::fixedUpdate() {
    if (isPlayState(mState)) {
        if (!mCamera) return;
        mCamera->updatePosition(getPos());
        if (mUICH) mUICH->updateBlobShadow(getPos());
        if (!mIsHomeStage) {
            updateBuildingFade();
            // In the tutorial the star marker stays off until isProgress(2) holds; without
            // sequence data there is no lock.
            const bool tutorialLocked = mWorld && mWorld->isTutorial() && mSequenceData &&
                                        !mSequenceData->isProgress(2);
            if (mData.skill == SkillID::Clairvoyance && !tutorialLocked) {
                updateMarker(&World::hasStar, &World::getStarPos, &UIManagerCH::updateStarTarget);
            }
            if (mHasSearcher && World::isEventTime()) {
                updateMarker(&World::hasEventObj, &World::getEventObjPos, &UIManagerCH::updateEventObjTarget);
            }
        }
    }
    // Stands outside the state check, so the flag is cleared in states other than play too.
    mHitInStep = false;
}

// The member pointers let one routine serve both the star and the event object. The position is
// asked for only after has confirmed that there is a target.
void Rumblet::updateMarker(bool (World::*has)() const, engine::Vector3 (World::*pos)() const,
                           void (UIManagerCH::*show)(float, float)) {
    if (!mWorld || !mUICH || !mCamera || !(mWorld.get()->*has)()) return;
    const engine::Vector3 target = (mWorld.get()->*pos)();
    engine::Vector2 p = world2UIPos(target);
    const engine::Transform& aim = mCamera->getAimT();
    // A point behind the camera projects mirrored, so the sign is turned to make the marker point
    // to the true side: (300, 40) becomes (-300, -40).
    if (engine::dot(target - aim.position(), aim.forward()) < 0.0f) p = -p;
    (mUICH.get()->*show)(p.x, p.y);
}

void Rumblet::updateBuildingFade() {
    const EffectManager* effects = mWorld ? mWorld->getEffect() : nullptr;
    if (!effects || !effects->BuildingDefault || !effects->BuildingTransparent || !mCamera) {
        if (!mWarnedNoMaterials) engine::Log::warning("[Rumblet] no building materials on \"_EffectManager\": no fade");
        mWarnedNoMaterials = true;
        return;
    }
    const engine::Vector3 from = mCamera->getCameraPos();
    const engine::Vector3 toBall = getPos() - from;
    // The ray ends 1 short of the ball's centre. With the ball 10 away, reach is 9, and dividing
    // by reach + 1 gives a direction of length one. At a distance of 1 or less no ray is cast.
    const float reach = engine::length(toBall) - 1.0f;
    std::size_t count = 0;
    if (reach > 0.0f) count = engine::Physics::raycastAll(from, toBall / (reach + 1.0f), reach, cCollisionMask, mFadeHits);
    // Only the first count hits belong to this step; the buffer is a member and can hold older
    // ones. The call is made with no hits too, so that mFade learns the view is clear.
    mFade.update(std::span<const engine::PhysicsHit>(mFadeHits.data(), count), effects->BuildingTransparent,
                 effects->BuildingDefault);
}

void Rumblet::restoreBuildings() {
    const EffectManager* effects = mWorld ? mWorld->getEffect() : nullptr;
    if (effects && effects->BuildingDefault) mFade.restore(effects->BuildingDefault);
}

void Rumblet::onCollisionStay(const engine::Collision& collision) {
    // Only a rolling ball on a snow stage is slowed. The factor compounds: a speed of 8 drops to 4
    // and then 2 over two contacts.
    if (mState != CharaState::Shoot || !mIsSnowStage || !mBody || !collision.object) return;
    if (collision.object->tag() == "Snow") mBody->setVelocity(mBody->velocity() * cSnowDrag);
}

void Rumblet::updateCamera() {
    if (mCamera) mCamera->updatePosition(getPos());
}

// Sets the ball on the ground below or slightly above its centre. The ray starts 1 above the
// centre and is 3 long, so it covers ground from 1 above to 2 below. With ground at height 0 and a
// radius of 0.5 the centre ends at 0.5. The radius must be final before the call; with no ground
// found the ball stays put.
void Rumblet::resolveSink() {
    constexpr float cProbeHeight = 1.0f;
    constexpr float cProbeLength = 3.0f;
    const engine::Vector3 from = getPos() + engine::Vector3(0.0f, cProbeHeight, 0.0f);
    const std::optional<engine::PhysicsHit> ground = engine::Physics::raycast(
        from, engine::Vector3(0.0f, -1.0f, 0.0f), cProbeLength, cGroundMask, engine::QueryTriggers::Ignore);
    if (!ground) return;
    setPos(ground->point + engine::Vector3(0.0f, getRadius(), 0.0f));
}

// Without a camera or input the result is the zero point, which updateMarker passes on like any
// other position.
engine::Vector2 Rumblet::world2UIPos(engine::Vector3 p) const {
    const engine::Camera* camera = mCamera ? mCamera->getCamera() : nullptr;
    if (!camera || !mInput) return engine::Vector2(0.0f);
    const engine::Vector3 screen = camera->worldToScreenPoint(p);
    return mInput->screen2UIPos(engine::Vector2(screen.x, screen.y));
}

void Rumblet::slerpRot(engine::Quaternion q, float t) { transform().setRotation(engine::slerp(getRot(), q, t)); }

// axis is given in world space; it is turned into the ball's own space first because the transform
// rotates about a local axis.
void Rumblet::rotate(engine::Vector3 axis, float degrees) {
    transform().rotate(transform().inverseTransformDirection(axis), degrees);
}

}  // namespace tw
