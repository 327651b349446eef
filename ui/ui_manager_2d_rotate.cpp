/*
 * Turns the camera through a slider that works for as long as the rotate button is held.
 * seq_Rotate wraps it as a mode of its own, hiding the other buttons and setting the zoom to 1
 * before it and restoring them after. seq_RotateCamera is the slider alone and leaves zoom and
 * state untouched, which is why the move mode can await it too.
 */
#include "ui/ui_manager_2d.h"

#include "ball/rumblet.h"
#include "ball/rumblet_cam.h"
#include "core/touch_input.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/sequence/wait.h"
#include "home/home_stage.h"
#include "ui/camera_mode_rules.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_utility.h"

// The rotate mode and its slider: the camera turns around the ball while
// the rotate button is held, faster the further the finger is off centre.
namespace tw {
namespace {

// Moves the knob and its highlight together, skipping whichever has no transform.
void setKnobs(ObjectHolder& knob, ObjectHolder& highlight, float x) {
    if (engine::Transform* t = knob.getTransform()) UIUtility::setLocalX(*t, x);
    if (engine::Transform* t = highlight.getTransform()) UIUtility::setLocalX(*t, x);
}

}  // namespace

engine::Sequence UIManager2D::seq_Rotate() {
    changeState(UIState::Rotate);
    Rumblet* ball = currentBall("seq_Rotate");
    // Held as a Ref, not a plain pointer, so that the loss of the camera during the slider can be
    // seen afterwards.
    engine::Ref<RumbletCam> camera = ball ? ball->getCamera() : nullptr;
    if (!camera) {
        changeState(UIState::Idle);
        co_return;
    }
    for (UIButtonEX* button : {mButtonChange.get(), mButtonMove.get()}) {
        if (button) button->setActive(false);
    }
    if (HomeStage* home = mWorld->isHome() ? mWorld->getHomeStage() : nullptr) home->hideShopButtonBase();
    const float savedZoom = camera->getCameraZoomRatio();
    camera->setCameraZoom(1.0f);
    camera->resetAimOffset();
    engine::Log::info(engine::format("[UIManager2D] rotate mode (zoom 1, yaw {0})", camera->getRotateTarget()));

    co_await seq_RotateCamera(*camera);

    // A lost camera skips only the zoom; the buttons and the state below are restored either way.
    if (RumbletCam* cam = camera.get()) {
        cam->setCameraZoom(savedZoom);
        engine::Log::info(engine::format("[UIManager2D] rotate mode over (zoom {0}, yaw {1})", savedZoom,
                                         cam->getRotateTarget()));
    } else {
        engine::Log::warning("[UIManager2D] seq_Rotate: the camera is gone; the mode ends");
    }
    for (UIButtonEX* button : {mButtonChange.get(), mButtonMove.get()}) {
        if (button) button->setActive(true);
    }
    World* world = mWorld.get();
    const Rumblet* now = world ? world->getRumblet() : nullptr;
    // The shop button was hidden whatever the ball was doing, but it returns only if the ball is
    // idle now. The world and the ball are fetched anew because time has passed.
    if (HomeStage* home = world && world->isHome() ? world->getHomeStage() : nullptr;
        home && now && now->isCharaState(CharaState::Idle)) {
        home->showShopButtonBase();
    }
    changeState(UIState::Idle);
}

engine::Sequence UIManager2D::seq_RotateCamera(RumbletCam& cam) {
    // The reference parameter cannot show that its object has gone, so the loop tests this Ref
    // after each wait.
    engine::Ref<RumbletCam> camera = &cam;
    Rumblet* ball = currentBall("seq_RotateCamera");
    engine::Ref<TouchInput> input = ball ? ball->getInput() : nullptr;
    setKnobs(*mRotateKnob, *mRotateHighlight, 0.0f);
    mRotateBar->setActive(true);
    mRotateHighlight->setActive(true);
    for (;;) {
        // The release is tested first, so letting go ends the slider without a warning. Both
        // breaks lead to the cleanup after the loop.
        if (!mButtonRotate || !mButtonRotate->isPressed()) break;
        if (!camera || !input) {
            engine::Log::warning("[UIManager2D] seq_RotateCamera: the camera or the input is gone; the slider ends");
            break;
        }
        const float x = CameraModeRules::sliderX(input->screen2UIPos(input->getPressPosition()).x);
        setKnobs(*mRotateKnob, *mRotateHighlight, x);
        // The finger's place sets a turning rate, not an angle: holding it still off centre keeps
        // adding yaw, scaled by the frame time.
        camera->addRotationTargetY(CameraModeRules::sliderYawChange(x, engine::Time::deltaTime()));
        co_await engine::wait::frame();
    }
    setKnobs(*mRotateKnob, *mRotateHighlight, 0.0f);
    mRotateBar->setActive(false);
    mRotateHighlight->setActive(false);
}

}  // namespace tw
