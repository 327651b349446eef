/*
 * Moves the home camera towards the current target a step per frame until the camera is gone. The
 * target is read anew each frame, so a change takes effect on the next step.
 */
#include "home/home_stage.h"

#include "ball/rumblet_cam.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/sequence/wait.h"
#include "home/camera_glide.h"

namespace tw {

engine::Sequence HomeStage::seq_HomeCamera(RumbletCam& camera) {
    // Tested on each pass, because the camera may be destroyed while the sequence waits.
    const engine::Ref<RumbletCam> held = &camera;
    CameraGlide glide;
    while (RumbletCam* cam = held.get()) {
        const CameraGlide::Pose pose = glide.step(cam->getCameraPos(), cam->getCameraRot(), mCameraTargetPos,
                                                  mCameraTargetRot, engine::Time::deltaTime(), engine::Time::time());
        cam->updateHomeCamera(pose.position, pose.rotation, pose.fieldOfView);
        co_await engine::wait::frame();
    }
    engine::Log::warning("[HomeStage] seq_HomeCamera: the camera is gone; the glide ends");
}

}  // namespace tw
