#pragma once

#include "engine/base/math_types.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

namespace engine {
class SceneObject;
}

namespace tw {

// A scene's free camera: it looks at its target from a fixed direction at a
// wheel-zoomed height and distance, or orbits it under the pointer.
class FollowTrackingCamera : public engine::Component {
public:
    static void describe(engine::FieldRegistrar<FollowTrackingCamera>& r);

    // Adds or removes at most one turn, then clamps.
    static float ClampAngle(float angle, float min, float max);

    engine::Ref<engine::SceneObject> target;
    engine::Vector3 CameraRotation{0.0f};  // degrees, the fixed mode's view
    float height = 20.0f;
    float distance = 20.0f;
    float min = 10.0f;  // bounds of the zoom goals
    float max = 60.0f;
    bool doZoom = false;
    bool doRotate = false;
    float zoomStep = 30.0f;  // goal change per unit of wheel
    float zoomSpeed = 5.0f;  // easing rate per second
    float xSpeed = 120.0f;
    float ySpeed = 120.0f;
    float yMinLimit = -20.0f;  // degrees of orbit pitch
    float yMaxLimit = 80.0f;
    // Carried for scene data; nothing reads them.
    float xMinLimit = 30.0f;
    float xMaxLimit = 220.0f;
    float distanceMin = 0.5f;
    float distanceMax = 15.0f;
    float smoothTime = 2.0f;  // rate per second at which the orbit glides to rest

    float getAngleX() const { return angleX; }
    float getAngleY() const { return angleY; }
    float getVelocityX() const { return velocityX; }

protected:
    void start() override;
    void lateUpdate() override;

private:
    float heightGoal = 0.0f;
    float distanceGoal = 0.0f;
    float angleX = 0.0f;  // degrees of yaw, never wrapped
    float angleY = 0.0f;  // degrees of pitch, positive looks down
    float velocityX = 0.0f;  // degrees per frame, dying away
    float velocityY = 0.0f;
    engine::Vector3 offset{0.0f};
};

}  // namespace tw
