/*
 * Places the camera after the frame's updates, in lateUpdate, from state that start() seeds. Zoom
 * eases height and distance toward goals moved by the wheel. Orbit mode then builds the position
 * from yaw, pitch and distance, while fixed mode rotates a stored offset by CameraRotation. Both
 * end by turning the camera to face the target.
 */
#include "ball/follow_tracking_camera.h"

#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/time.h"
#include "engine/input/axis_names.h"
#include "engine/input/input.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace tw {
namespace {

// Euler angles read back in [0, 360): a camera tilted up 8 degrees reads
// 352, which the pitch clamp would take for a look far down.
float signedAngle(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

}  // namespace

// Only one turn is removed, so 730 becomes 370 and the clamp does the rest.
float FollowTrackingCamera::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return std::clamp(angle, min, max);
}

void FollowTrackingCamera::start() {
    const engine::Vector3 angles = engine::eulerAngles(transform().rotation());
    // The names cross over: rotation about the y axis is yaw and goes to angleX, rotation about x
    // is pitch and goes to angleY.
    angleX = signedAngle(angles.y);
    angleY = signedAngle(angles.x);
    // Goals begin at the current values; left at zero, they would make the first zoom step pull
    // the camera inward.
    heightGoal = height;
    distanceGoal = distance;
    offset = engine::Vector3(0.0f, height, -distance);
}

void FollowTrackingCamera::lateUpdate() {
    if (!target) {
        engine::Log::error("[FollowTrackingCamera] This camera has no target, you need to assign a target in the inspector.");
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (doZoom) {
        const float w = engine::Input::axis(engine::cAxisScrollWheel) * zoomStep;
        // Positive wheel input moves closer: 0.1 at a zoomStep of 30 lowers a goal of 20 to 17.
        heightGoal = std::clamp(heightGoal - w, min, max);
        distanceGoal = std::clamp(distanceGoal - w, min, max);
        // At 5 per second a 0.02 s frame closes a tenth of the gap; the cap keeps a long frame
        // from overshooting.
        const float ease = std::min(1.0f, dt * zoomSpeed);
        height += (heightGoal - height) * ease;
        distance += (distanceGoal - distance) * ease;
        offset = engine::Vector3(0.0f, height, -distance);
    }
    const engine::Vector3 aim = target->transform().position();
    if (doRotate) {
        // Pointer input adds to a per-frame velocity, and yaw also scales with distance: at
        // distance 20, one unit adds 48 degrees to yaw velocity but 2.4 to pitch velocity.
        velocityX += xSpeed * engine::Input::axis(engine::cAxisMouseX) * distance * 0.02f;
        velocityY += ySpeed * engine::Input::axis(engine::cAxisMouseY) * 0.02f;
        angleX += velocityX;
        // Pitch subtracts its velocity, so positive input lowers the camera; yaw needs no limit
        // and just accumulates.
        angleY = ClampAngle(angleY - velocityY, yMinLimit, yMaxLimit);
        const engine::Quaternion r = engine::euler(angleY, angleX, 0.0f);
        // Rotating a point at -distance on z puts the camera behind the target along its own view
        // direction.
        transform().setPositionAndRotation(aim + engine::rotate(r, engine::Vector3(0.0f, 0.0f, -distance)), r);
        // At a smoothTime of 2, a 0.02 s frame removes 4 percent of the velocity, so the orbit
        // coasts after input stops.
        const float glide = std::min(1.0f, dt * smoothTime);
        velocityX += (0.0f - velocityX) * glide;
        velocityY += (0.0f - velocityY) * glide;
    } else {
        // The offset is rebuilt only in start() and while doZoom is on, so changing height or
        // distance otherwise has no effect here.
        transform().setPosition(aim + engine::rotate(engine::euler(CameraRotation), offset));
    }
    // Needs the position set above; in fixed mode this is the only step that turns the camera.
    transform().setRotation(engine::lookRotation(aim - transform().position()));
}

void FollowTrackingCamera::describe(engine::FieldRegistrar<FollowTrackingCamera>& r) {
    using C = FollowTrackingCamera;
    r.field("target", &C::target)
        .field("CameraRotation", &C::CameraRotation)
        .field("height", &C::height)
        .field("distance", &C::distance)
        .field("min", &C::min)
        .field("max", &C::max)
        .field("doZoom", &C::doZoom)
        .field("doRotate", &C::doRotate)
        .field("zoomStep", &C::zoomStep)
        .field("zoomSpeed", &C::zoomSpeed)
        .field("xSpeed", &C::xSpeed)
        .field("ySpeed", &C::ySpeed)
        .field("yMinLimit", &C::yMinLimit)
        .field("yMaxLimit", &C::yMaxLimit)
        .field("xMinLimit", &C::xMinLimit)
        .field("xMaxLimit", &C::xMaxLimit)
        .field("distanceMin", &C::distanceMin)
        .field("distanceMax", &C::distanceMax)
        .field("smoothTime", &C::smoothTime);
}

}  // namespace tw
