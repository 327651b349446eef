#pragma once

#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

namespace engine {
class Camera;
class ColorGradingEffect;
}  // namespace engine

namespace tw {

class UISnapshot;

// The game's camera rig on "CameraBase": a base that follows a point, turned
// by a yaw and tilted down, and its child "CameraObj" with the camera behind
// it. Whoever owns the view calls one pose operation per update; others set
// the goals the follow pose eases towards, turn the yaw or shake it.
class RumbletCam : public engine::Component {
public:
    static constexpr float cDefaultRotateY = -45.0f;

    static void describe(engine::FieldRegistrar<RumbletCam>& r);

    // ---- Poses ----
    void updatePosition(engine::Vector3 followed);
    void updateGameOverCamera(engine::Vector3 followed, float pitch);
    void set2BossBeatCamera(engine::Vector3 base, float yaw);
    void updateHomeCamera(engine::Vector3 position, engine::Quaternion rotation, float fieldOfView);
    void resetCamera();

    // ---- Goals and yaw ----
    void setCameraZoom(float ratio);
    float getCameraZoomRatio() const;
    float getCameraZoomCurrentRatio() const;
    void setAimingOffset(float side, float zoom);
    void setAimingOffsetDirect(engine::Vector3 offset) { mAimOffsetGoal = offset; }
    void resetAimOffset() { mAimOffsetGoal.x = 0.0f; }
    void setTargetOffset(engine::Vector3 offset) { mTargetOffsetGoal = offset; }
    void setTargetOffsetDirect(engine::Vector3 offset);
    void resetTargetOffset() { mTargetOffsetGoal = engine::Vector3(0.0f); }
    void setTargetRotationY(float yaw) { mRotateTarget = yaw; }
    void addRotationTargetY(float change);
    float getRotateTarget() const { return mRotateTarget; }

    // ---- Shake and filter ----
    void shakeCamera(float strength);
    void updateShakeCamera();
    void adjustFilterEffect();

    // ---- Queries ----
    engine::Camera* getCamera() const { return mCamera.get(); }
    engine::Transform& getBaseT() const { return transform(); }
    // The camera's transform; the base's own where "CameraObj" is missing.
    engine::Transform& getAimT() const;
    engine::Vector3 getCameraPos() const;
    engine::Quaternion getCameraRot() const;
    engine::Quaternion getRotation() const;
    engine::Vector3 getRight() const;
    engine::Vector3 transformDirection(engine::Vector3 direction) const;
    engine::Vector3 getUIPositionByCamera(engine::Vector3 world) const;
    engine::Vector3 getAimOffset() const { return mAimOffset; }
    engine::Vector3 getAimOffsetGoal() const { return mAimOffsetGoal; }
    engine::Vector3 getTargetOffset() const { return mTargetOffset; }
    engine::Vector3 getShakeOffset() const { return mShakeOffset; }
    bool isShaking() const { return mShaking; }

protected:
    void awake() override;
    void start() override;

private:
    void placeAim();

    engine::Ref<engine::Camera> mCamera;
    engine::Ref<engine::SceneObject> mAimObject;  // "CameraObj"
    engine::Vector3 mAimOffset{0.0f};
    engine::Vector3 mAimOffsetGoal{0.0f, 0.0f, -39.0f};
    engine::Vector3 mTargetOffset{0.0f};
    engine::Vector3 mTargetOffsetGoal{0.0f};
    float mRotateTarget = cDefaultRotateY;  // degrees, applied at once
    engine::Vector3 mShakeOffset{0.0f};
    bool mShaking = false;
    engine::Ref<UISnapshot> mSnapshot;
    engine::Ref<engine::ColorGradingEffect> mColorEffect;
    engine::Vector3 mBaseEuler{35.0f, 0.0f, 0.0f};
};

}  // namespace tw
