#include "home/camera_glide.h"

#include "engine/base/quaternion_math.h"
#include "engine/base/scalar_math.h"
#include "engine/base/vector_math.h"

namespace tw {
namespace {

constexpr float cPositionRate = 8.0f;  // share of the way left, a second
constexpr float cRotationRate = 4.0f;
constexpr float cFieldOfViewStep = 2.0f;  // degrees a step
constexpr float cWidestFieldOfView = 60.0f;
constexpr float cHover = 0.01f;  // units up and down

}  // namespace

// Eases from wherever the camera is, so a target changed mid-way bends the
// path instead of jumping.
CameraGlide::Pose CameraGlide::step(const engine::Vector3& position, const engine::Quaternion& rotation,
                                    const engine::Vector3& targetPos, const engine::Quaternion& targetRot, float dt,
                                    float time) {
    const Pose pose{engine::lerp(position, targetPos + mHover, cPositionRate * dt),
                    engine::slerp(rotation, targetRot, cRotationRate * dt), mFieldOfView};
    if (mFieldOfView < cWidestFieldOfView) mFieldOfView += cFieldOfViewStep;
    mHover.y = engine::sin(time) * cHover;
    return pose;
}

}  // namespace tw
