#include "home/home_stage.h"

#include "ball/rumblet_cam.h"
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/scalar_math.h"
#include "engine/base/time.h"
#include "engine/base/vector_math.h"
#include "engine/sequence/wait.h"

namespace tw {
namespace {

constexpr float cPositionRate = 8.0f;  // share of the way left, a second
constexpr float cRotationRate = 4.0f;
constexpr float cFirstFieldOfView = 36.0f;  // degrees
constexpr float cFieldOfViewStep = 2.0f;    // degrees a frame
constexpr float cWidestFieldOfView = 60.0f;
constexpr float cHover = 0.01f;  // units up and down

}  // namespace

// Eases from wherever the camera is each frame, so a target changed mid-way
// bends the path instead of jumping.
engine::Sequence HomeStage::seq_HomeCamera(RumbletCam& camera) {
    const engine::Ref<RumbletCam> held = &camera;
    float fieldOfView = cFirstFieldOfView;
    engine::Vector3 hover{0.0f};
    while (RumbletCam* cam = held.get()) {
        const float dt = engine::Time::deltaTime();
        const engine::Vector3 position = engine::lerp(cam->getCameraPos(), mCameraTargetPos + hover, cPositionRate * dt);
        const engine::Quaternion rotation = engine::slerp(cam->getCameraRot(), mCameraTargetRot, cRotationRate * dt);
        cam->updateHomeCamera(position, rotation, fieldOfView);
        if (fieldOfView < cWidestFieldOfView) fieldOfView += cFieldOfViewStep;
        hover.y = engine::sin(engine::Time::time()) * cHover;
        co_await engine::wait::frame();
    }
    engine::Log::warning("[HomeStage] seq_HomeCamera: the camera is gone; the glide ends");
}

}  // namespace tw
