/*
 * Looks up the main camera and the character once in start, then sends the character a move in
 * every fixed update. The axes come from the camera, or from the world when there is none. Even a
 * zero move has an effect: it sets the character's grounded flag and feeds its animator a Forward
 * of 0.
 */
#include "ball/walker_control.h"

#include "ball/walker_character.h"
#include "engine/base/log.h"
#include "engine/base/vector_math.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace tw {
namespace {

// The amounts a player's input would give; nothing reads input yet.
constexpr float cVertical = 0.0f;
constexpr float cHorizontal = 0.0f;

}  // namespace

void WalkerControl::start() {
    if (engine::Camera* camera = engine::Camera::main(sceneObject().manager())) {
        mCamera = engine::Ref<engine::SceneObject>(&camera->sceneObject());
    } else {
        engine::Log::warning(
            "[WalkerControl] Warning: no main camera found. Third person character needs a Camera tagged "
            "\"MainCamera\", for camera-relative controls.");
    }
    mCharacter = getComponent<WalkerCharacter>();
}

void WalkerControl::fixedUpdate() {
    if (mCamera) {
        engine::Vector3 forward = mCamera->transform().forward();
        // Without this, a camera tilted down would point the move into the ground and shorten its
        // level part.
        forward.y = 0.0f;
        mCameraForward = engine::normalize(forward);
        mMove = cVertical * mCameraForward + cHorizontal * mCamera->transform().right();
    } else {
        mMove = cVertical * engine::Vector3(0, 0, 1) + cHorizontal * engine::Vector3(1, 0, 0);
    }
    if (mCharacter) mCharacter->Move(mMove);
}

}  // namespace tw
