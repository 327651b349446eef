// Aiming, charging and launching the ball.
#include "ball/rumblet.h"

#include "ball/rumblet_cam.h"
#include "ball/shot_math.h"
#include "core/audio_manager.h"
#include "core/game_utility_math.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/format.h"
#include "engine/base/time.h"
#include "engine/base/vector_math.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "screens/ui_manager_ch.h"
#include "stage/sequence_data.h"
#include "ui/ui_manager_2d.h"

#include <algorithm>
#include <numbers>

namespace tw {
namespace {

// The comparison in updateIdle is inclusive, so a touch at exactly 300 still counts as a button
// touch.
constexpr float cButtonBandTop = 300.0f;  // based y; touches below it belong to the buttons
constexpr float cPointPullMin = 0.7f;     // world units
constexpr float cPullMin = 30.0f;         // pixels
constexpr float cAimRayLength = 100.0f;
// updateCharge rounds a gauge reading from here up to a full charge of 1.
constexpr float cFullChargeGauge = 0.98f;
constexpr int cArrowCount = 10;

engine::Quaternion yaw(float degrees) { return engine::angleAxis(degrees, engine::Vector3(0, 1, 0)); }

}  // namespace

float Rumblet::getPower() const { return ShotMath::getPower(mData); }

void Rumblet::fixRotateToShootRotate() { slerpRot(mShootRotate, engine::Time::deltaTime() * 30.0f); }

// Turns the ball back to the shoot heading on each update, then looks for the press that starts an
// aim. The press has to begin above the button band, and while a 2D UI exists it must be idle, so
// an open panel does not start a shot.
void Rumblet::updateIdle() {
    fixRotateToShootRotate();
    if (!mInput || !mInput->isPressed()) return;
    if (mInput->getTouchPositionBased().y <= cButtonBandTop) return;
    if (mUI2D && !mUI2D->isState(UIState::Idle)) return;
    playSE(SoundEffect::Click);
    setCharaState(CharaState::Aim);
}

// Aims while the finger is down and moves on to Charge when it lifts. The two styles measure the
// pull differently: point style casts a ray from the press position to the ground plane and uses
// world units, the other uses the finger's travel on screen in pixels. So v holds x and z in the
// first case and x and y in the second, and each style has its own yaw conversion and its own
// minimum pull.
void Rumblet::updateAim() {
    const bool pointStyle = mSequenceData && mSequenceData->mOldShootStyle;
    if (mInput && mInput->isPressing()) {
        engine::Vector3 v(0.0f);
        engine::Vector3 hitPoint(0.0f);
        bool aimed = false;
        float pull = 0.0f;
        float pullAngle = 0.0f;
        if (pointStyle) {
            const engine::Camera* camera = mCamera ? mCamera->getCamera() : nullptr;
            if (camera) {
                const auto ray = camera->screenPointToRay(engine::Vector3(mInput->getPressPosition(), 0.0f));
                if (auto hit = engine::Physics::raycast(ray.origin, ray.direction, cAimRayLength, cPlaneMask)) {
                    hitPoint = hit->point;
                    v = getPos() - hitPoint;
                    // Only the ground distance counts as pull. The ball's height above the hit
                    // point would otherwise lengthen it.
                    v.y = 0.0f;
                    pull = engine::length(v);
                    aimed = pull >= cPointPullMin;
                }
            }
        } else {
            const engine::Vector2 delta = mInput->getDeltaFromTouch();
            v = engine::Vector3(delta, 0.0f);
            pull = engine::length(delta);
            pullAngle = ShotMath::pullAngle(delta);
            aimed = pull >= cPullMin;
        }
        // A pull that is too short, or a ray that hits nothing, skips this whole block, so the
        // heading, path and camera goals of the last good aim stay in force.
        if (aimed) {
            const float cameraYaw = mCamera ? mCamera->getRotateTarget() : 0.0f;
            const float newYaw = pointStyle ? ShotMath::pointStyleYaw(v)
                                            : ShotMath::pullStyleYaw(engine::Vector2(v.x, v.y), cameraYaw);
            // The heading has to be set before calcShotPath, because pathSetup derives the path's
            // direction from mShootRotate.
            mShootRotate = yaw(newYaw);
            calcShotPath();
            transform().setRotation(mShootRotate);
            if (mCamera) {
                // The dot product of the shot's forward and the camera's right is 1 for a shot to
                // the right of the view, -1 to the left and 0 straight ahead or back.
                const float side = engine::dot(engine::rotate(mShootRotate, engine::Vector3(0, 0, 1)), mCamera->getRight());
                const float zoom = std::min(cCameraRatioMaxLimit,
                                            GameUtility::inverseLerp01(pull, cCameraRatioDistMin, cCameraRatioDistMax));
                mCamera->setAimingOffset(side, zoom);
            }
            if (mUICH) {
                if (pointStyle) {
                    mUICH->setPullingPos(getPos(), hitPoint, getRadius());
                } else {
                    mUICH->setPullCircle(mInput->getCenteredBased(mInput->getPressPositionBased()),
                                         mInput->getCenteredBased(mInput->getTouchPositionBased()), pullAngle);
                }
            }
        }
        if (mInput->isPressed()) playSE(SoundEffect::Click);
        // The body is held for as long as the finger is down; shoot releases it again.
        fixRigidBody();
    } else if (mInput && mInput->isReleased()) {
        // Release leads to Charge whatever the pull length was, with the heading last aimed.
        if (mUI2D) mUI2D->setShootButtons(true);
        if (mUICH) mUICH->setPullingVisible(false, pointStyle);
        setCharaState(CharaState::Charge);
        playSE(SoundEffect::Aiming);
        if (mWorld && mWorld->isTutorial()) mWorld->hideKeepFinger();
    } else if (mUICH) {
        mUICH->setPullingVisible(false, pointStyle);
    }
    updateArrows();
}

// Runs the power gauge and waits for a decision. The order of the branches sets the priority: the
// shoot button beats cancel and the back key, and both beat a plain press, which returns to
// aiming. The gauge sounds change only on an update where none of these happened.
void Rumblet::updateCharge() {
    const float u = ShotMath::gaugeCycle(mStateTime);
    const float gauge = ShotMath::chargeGauge(mStateTime);
    if (mUI2D) {
        mUI2D->setGaugePosition(world2UIPos(mGaugePos));
        mUI2D->setPowerGauge(gauge);
    }
    if (mUI2D && mUI2D->isShootPressed()) {
        float charge = gauge;
        // A reading of 0.98 or 0.99 launches at 1, while 0.97 launches as 0.97.
        if (gauge >= cFullChargeGauge) {
            mUI2D->blinkPowerGauge();
            charge = 1.0f;
        }
        (void)startSequence(seq_Shoot(charge), "seq_Shoot");
    } else if ((mUI2D && mUI2D->isCancelPressed()) || TouchInput::IsBackKey()) {
        setCharaState(CharaState::Idle);
        playSE(SoundEffect::Click);
        if (mUI2D) mUI2D->switchButtonsToThree();
        if (mAudio) {
            mAudio->stopSE(SoundEffect::Raise);
            mAudio->stopSE(SoundEffect::Down);
        }
    } else if (mInput && mInput->isPressed()) {
        if (mUI2D) mUI2D->setShootButtons(false);
        setCharaState(CharaState::Aim);
        playSE(SoundEffect::Click);
        if (mAudio) {
            mAudio->stopSE(SoundEffect::Raise);
            mAudio->stopSE(SoundEffect::Down);
        }
    } else if (u < 0.5f && !mGaugeRising) {
        mGaugeRising = true;
        playSE(SoundEffect::Raise);
    } else if (u >= 0.5f && mGaugeRising) {
        mGaugeRising = false;
        playSE(SoundEffect::Down);
    }
    updateArrows();
}

// Gathers the launch values that both calcShotPath and updateArrows use, so the path and the
// arrows drawn on it agree. The elevation is converted from degrees to radians here: 45 becomes
// about 0.785.
ShotPathSetup Rumblet::pathSetup() const {
    return {.position = getPos(),
            .direction = engine::rotate(mShootRotate, engine::Vector3(0, 0, 1)),
            .power = getPower(),
            .elevation = ShotMath::shotElevation(mData) * (std::numbers::pi_v<float> / 180.0f),
            .radius = getRadius(),
            .mask = cCollisionMask};
}

void Rumblet::calcShotPath() { ShotPath::build(pathSetup(), mShotPath); }

void Rumblet::updateArrows() {
    if (!mUICH) return;
    const ShotPathSetup setup = pathSetup();
    // This offset, at most 0.1, makes the arrows drift along the path. With s at 0 they sit at 0,
    // 1, 2 up to 9 on the path's scale; with s at 0.05 they sit at 0.5, 1.5 up to 9.5.
    const float s = GameUtility::repeat01(mStateTime, 0.5f) * 0.1f;
    engine::Vector3 from = setup.position;
    int segment = 0;
    for (int i = 0; i < cArrowCount; ++i) {
        const ShotPath::Sample arrow = ShotPath::sample(mShotPath, setup, (s + 0.1f * float(i)) * 10.0f, from, segment);
        mUICH->setArrow(i, arrow.position, arrow.rotation);
        // Each sample is given the previous arrow's position, so the arrows have to be placed in
        // ascending order, starting from the ball.
        from = arrow.position;
    }
}

void Rumblet::clearArrows() {
    if (mUICH && mUICH->isInitiated()) mUICH->clearArrows();
}

// Launches with a given power through the same sequence as the shoot button, without the gauge.
void Rumblet::readyAndShoot(float power) { (void)startSequence(seq_Shoot(power), "seq_Shoot"); }

void Rumblet::useFruit() {
    if (mIsHomeStage || (mWorld && mWorld->isReplayMode()) || !mSequenceData) return;
    if (mSequenceData->getStamina() < 0) return;
    mSequenceData->useStamina();
    // The count is read again after useStamina, so the UI gets the number after the fruit was
    // spent.
    if (mUI2D) mUI2D->removeFruit(mSequenceData->getStamina());
}

// Launches the ball. The force is given in the shot's own frame and turned into the world by the
// rotation; as a velocity change it ignores the body's mass. The torque spins the ball about the
// shot's sideways axis.
void Rumblet::shoot(engine::Vector3 force, engine::Quaternion rotation, float torque) {
    // The body was fixed while aiming, so it is released before the launch velocity goes in.
    releaseRigidBody();
    if (!mBody) return;
    mBody->addForce(engine::rotate(rotation, force), engine::ForceMode::VelocityChange);
    mBody->addAngularVelocityChange(engine::rotate(rotation, engine::Vector3(1, 0, 0)) * torque);
}

// An impulse in world axes; unlike in shoot, the body's mass reduces the resulting speed.
void Rumblet::addForce(engine::Vector3 force) {
    if (mBody) mBody->addForce(force, engine::ForceMode::Impulse);
}

void Rumblet::adjustShootRotateFromVelocity() {
    if (!mBody) return;
    engine::Vector3 v = mBody->velocity();
    v.y = 0.0f;
    // Straight up or down: no heading to read, so the last one stays.
    if (engine::lengthSquared(v) == 0.0f) return;
    // With y zeroed above, the new heading is a turn about the vertical with no tilt.
    mShootRotate = engine::lookRotation(v);
}

}  // namespace tw
