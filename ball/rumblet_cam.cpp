/*
 * Poses a two-part camera rig: a base that follows a point, and a child holding the camera at a
 * local offset from it. Setters mostly write goals, and the follow pose eases the current offsets
 * towards them by a rate taken from the frame time, while the yaw applies at once. Shake is kept
 * apart from the eased offset and added only when the child is placed. The other poses write the
 * transforms in their own way, and resetCamera restores the field of view and child rotation that
 * the follow pose does not write.
 */
#include "ball/rumblet_cam.h"

#include "ball/camera_math.h"
#include "core/game_utility_math.h"
#include "core/game_utility_scene.h"
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/color_grading_effect.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_manager.h"
#include "screens/ui_snapshot.h"

namespace tw {
namespace {

constexpr float cGameOverFieldOfView = 60.0f;
constexpr float cDefaultFieldOfView = 35.0f;
const engine::Vector3 cBossBeatAim{0.0f, 0.0f, -15.0f};

engine::Quaternion yaw(float degrees) { return engine::angleAxis(degrees, engine::Vector3(0, 1, 0)); }

}  // namespace

// Finds the child, its camera and its color effect. A missing one only logs a warning, and the
// methods that use it check for null.
void RumbletCam::awake() {
    engine::Transform* aim = transform().find("CameraObj");
    if (!aim) {
        engine::Log::warning("[RumbletCam] \"" + sceneObject().name() + "\" has no CameraObj; the base is the view");
    } else {
        mAimObject = engine::Ref<engine::SceneObject>(&aim->sceneObject());
        // Easing starts from where the scene placed the camera, so the view glides from there to
        // the goal.
        mAimOffset = aim->localPosition();
        mCamera = aim->sceneObject().getComponent<engine::Camera>();
        mColorEffect = aim->sceneObject().getComponent<engine::ColorGradingEffect>();
        if (!mCamera) engine::Log::warning("[RumbletCam] \"CameraObj\" carries no Camera");
        if (!mColorEffect) engine::Log::warning("[RumbletCam] \"CameraObj\" carries no ColorGradingEffect");
    }
    mSnapshot = GameUtility::findComponentIfAny<UISnapshot>(sceneObject().manager(), "SnapshotObj");
}

void RumbletCam::start() { adjustFilterEffect(); }

engine::Transform& RumbletCam::getAimT() const { return mAimObject ? mAimObject->transform() : transform(); }

// The shake is added here and never stored in mAimOffset, so the easing does not absorb it and the
// view returns exactly when the shake ends.
void RumbletCam::placeAim() {
    if (mAimObject) mAimObject->transform().setLocalPosition(mAimOffset + mShakeOffset);
}

void RumbletCam::updatePosition(engine::Vector3 followed) {
    const float k = CameraMath::followRate(engine::Time::deltaTime());
    mAimOffset += (mAimOffsetGoal - mAimOffset) * k;
    placeAim();
    mTargetOffset += (mTargetOffsetGoal - mTargetOffset) * k;
    // The yaw stands on the left, so the tilt is applied first and then turned about the vertical.
    // The other order would tip the horizon.
    transform().setPositionAndRotation(followed + mTargetOffset, yaw(mRotateTarget) * engine::euler(mBaseEuler));
    // The shake is stepped after the child is placed, so a new shake shows at full strength for
    // one update.
    updateShakeCamera();
}

// Widens the view while easing the target offset to zero instead of to its goal: with k at 0.1, an
// offset of 10 becomes 9. The offset is turned with the yaw here, whereas updatePosition adds it
// in world axes. A running shake keeps its offset until updateShakeCamera is called.
void RumbletCam::updateGameOverCamera(engine::Vector3 followed, float pitch) {
    const float k = CameraMath::followRate(engine::Time::deltaTime());
    if (mCamera) {
        const float f = mCamera->fieldOfView();
        mCamera->setFieldOfView(f + (cGameOverFieldOfView - f) * k);
    }
    mAimOffset += (mAimOffsetGoal - mAimOffset) * k;
    placeAim();
    mTargetOffset *= 1.0f - k;
    transform().setPositionAndRotation(followed + engine::rotate(yaw(mRotateTarget), mTargetOffset),
                                       yaw(mRotateTarget) * engine::euler(pitch, 0.0f, 0.0f));
}

// Cuts straight to the pose. mAimOffset is left alone, so the follow pose later resumes from its
// own eased value.
void RumbletCam::set2BossBeatCamera(engine::Vector3 base, float yawDegrees) {
    transform().setPositionAndRotation(base, engine::euler(-10.0f, yawDegrees, 0.0f));
    if (mAimObject) mAimObject->transform().setLocalPosition(cBossBeatAim + mShakeOffset);
}

// Places the camera in world space, or the base itself when the child is missing.
void RumbletCam::updateHomeCamera(engine::Vector3 position, engine::Quaternion rotation, float fieldOfView) {
    getAimT().setPositionAndRotation(position, rotation);
    if (mCamera) mCamera->setFieldOfView(fieldOfView);
}

// Call this when leaving the home or game over pose: updatePosition writes only the child's
// position, so their field of view and rotation would otherwise remain.
void RumbletCam::resetCamera() {
    if (mCamera) mCamera->setFieldOfView(cDefaultFieldOfView);
    if (mAimObject) mAimObject->transform().setLocalRotation(engine::identityRotation());
}

void RumbletCam::setCameraZoom(float ratio) { mAimOffsetGoal.z = CameraMath::zoomZ(ratio); }

float RumbletCam::getCameraZoomRatio() const { return CameraMath::zoomRatio(mAimOffsetGoal.z); }

// Reads the eased offset, so it lags behind getCameraZoomRatio, which reads the goal.
float RumbletCam::getCameraZoomCurrentRatio() const {
    return GameUtility::inverseLerp01(mAimOffset.z, CameraMath::cZoomFarZ, CameraMath::cZoomNearZ);
}

void RumbletCam::setAimingOffset(float side, float zoom) {
    mAimOffsetGoal = CameraMath::aimingOffsetGoal(mAimOffsetGoal, side, zoom);
}

// Setting the goal and the current value together skips the easing.
void RumbletCam::setTargetOffsetDirect(engine::Vector3 offset) {
    mTargetOffsetGoal = offset;
    mTargetOffset = offset;
}

void RumbletCam::addRotationTargetY(float change) { mRotateTarget = GameUtility::wrap(mRotateTarget + change, 360.0f); }

// The signs of x and y are drawn separately, so a strength of 0.1 may give (0.1, -0.1). A new
// shake replaces the one still running.
void RumbletCam::shakeCamera(float strength) {
    mShaking = true;
    mShakeOffset.x = float(GameUtility::randomSign()) * strength;
    mShakeOffset.y = float(GameUtility::randomSign()) * strength;
}

void RumbletCam::updateShakeCamera() {
    if (mShaking) mShaking = CameraMath::shakeStep(mShakeOffset);
}

void RumbletCam::adjustFilterEffect() {
    // Looked up again if awake found none, since the snapshot object may appear later.
    if (!mSnapshot) mSnapshot = GameUtility::findComponentIfAny<UISnapshot>(sceneObject().manager(), "SnapshotObj");
    if (!mColorEffect) return;
    if (!mSnapshot || mSnapshot->getCurrentFilter() == PhotoFilter::None) {
        mColorEffect->setEnabled(false);
        return;
    }
    mColorEffect->setEnabled(true);
    mColorEffect->setLookupTexture(mSnapshot->getCurrentFilterLUT());
    mColorEffect->setBlend(0.0f);
}

engine::Vector3 RumbletCam::getCameraPos() const { return getAimT().position(); }
engine::Quaternion RumbletCam::getCameraRot() const { return getAimT().rotation(); }
engine::Quaternion RumbletCam::getRotation() const { return transform().rotation(); }
engine::Vector3 RumbletCam::getRight() const { return transform().right(); }
engine::Vector3 RumbletCam::transformDirection(engine::Vector3 direction) const {
    return transform().transformDirection(direction);
}

engine::Vector3 RumbletCam::getUIPositionByCamera(engine::Vector3 world) const {
    // Without a camera the result is zero, which a caller cannot tell from a real point at the
    // screen's origin.
    return mCamera ? mCamera->worldToScreenPoint(world) : engine::Vector3(0.0f);
}

void RumbletCam::describe(engine::FieldRegistrar<RumbletCam>&) {}

}  // namespace tw
