/*
 * Runs the move mode as a single frame loop in seq_Move, which on each pass chooses between
 * leaving, the stick, the rotate slider and free touch. The helpers share one MoveRun by
 * reference, so the pan, zoom and glide carry over from one kind of input to the next. The stick
 * and slider sequences hold the loop until their button is released, while free touch handles a
 * single frame per call. After setup, both ways out go through leaveMove, which undoes what the
 * setup changed.
 */
#include "ui/ui_manager_2d.h"

#include "ball/rumblet.h"
#include "ball/rumblet_cam.h"
#include "core/touch_input.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/wait.h"
#include "home/home_stage.h"
#include "ui/camera_mode_rules.h"
#include "ui/ui_button_ex.h"

#include <cmath>

// The camera move mode: the move button as a stick, a drag that glides on,
// a pinch to zoom, the rotate slider, and the back button or key to leave.
namespace tw {

namespace Rules = CameraModeRules;

// Lives in the coroutine frame of seq_Move, so the references given to awaited sequences stay
// valid while seq_Move is suspended.
struct UIManager2D::MoveRun {
    engine::Ref<Rumblet> ball;
    engine::Ref<RumbletCam> camera;
    engine::Ref<TouchInput> input;
    Rules::PanHeight height;
    float savedZoom = 1.0f;
    float zoom = Rules::cMoveStartZoom;
    engine::Vector3 pan{0.0f};
    // Kept between frames because the glide after a release starts from the last drag step.
    engine::Vector2 step{0.0f};
    float pinch = -1.0f;  // finger distance of the last pinch frame; -1 while none
    // Becomes 1 at the first press and stays 1 after the release, which lets the glide run. The
    // stick and the slider set it back to 0.
    int dragging = 0;
    float yaw = 0.0f;  // the heading of this frame, kept through a stick drag

    bool alive() const { return ball && camera && input; }
    // Writes the computed height back into pan, so the next panBy starts from the corrected
    // position.
    engine::Vector3 offset() { return pan = engine::Vector3(pan.x, height.height(pan), pan.z); }
};

engine::Sequence UIManager2D::seq_Move() {
    changeState(UIState::Rotate);
    Rumblet* ball = currentBall("seq_Move");
    // The state is already Rotate here, so a failure has to return it to Idle. No button, zoom or
    // shop change has been made yet, so leaveMove is not needed.
    if (!ball || !ball->getCamera() || !ball->getInput()) {
        if (ball) engine::Log::warning("[UIManager2D] seq_Move: the ball has no camera or input; the mode ends");
        changeState(UIState::Idle);
        co_return;
    }
    World& world = *mWorld;
    MoveRun run{.ball = ball,
                .camera = ball->getCamera(),
                .input = ball->getInput(),
                .height = Rules::PanHeight(ball->getPos(), world.hasStar(),
                                           world.hasStar() ? world.getStarPos() : ball->getPos())};
    if (UIButtonEX* change = mButtonChange.get()) change->setActive(false);
    if (UIButtonEX* back = mButtonBack.get()) back->setActive(true);
    if (HomeStage* home = world.isHome() ? world.getHomeStage() : nullptr) home->hideShopButtonBase();
    // Must be read before setCameraZoom, or leaveMove would restore the mode's own start zoom.
    run.savedZoom = run.camera->getCameraZoomRatio();
    run.camera->setCameraZoom(run.zoom);
    run.camera->resetAimOffset();
    mMoveSpeed = cMoveSpeedMin;
    engine::Log::info(
        engine::format("[UIManager2D] move mode (zoom {0}, yaw {1})", run.zoom, run.camera->getRotateTarget()));

    for (;;) {
        // Tested on every pass because the objects can go away during a wait. moveTouch
        // dereferences the input and the camera without a test and relies on this.
        if (!run.alive()) {
            engine::Log::warning("[UIManager2D] seq_Move: the ball, its camera or input is gone; the mode ends");
            leaveMove(run);
            co_return;
        }
        if ((mButtonBack && mButtonBack->isPressed()) || TouchInput::IsBackKey()) {
            if (World* now = mWorld.get()) now->playSE(SoundEffect::Click);
            leaveMove(run);
            co_return;
        }
        // Read once per pass. A whole stick drag happens inside one pass, so turning the camera
        // meanwhile does not bend the drag's direction.
        run.yaw = run.camera->getRotateTarget();
        // The move button wins when both are held. Each branch waits at least one frame, without
        // which the loop would spin forever inside one frame.
        if (mButtonMove && mButtonMove->isPressed()) {
            co_await moveStick(run);
        } else if (mButtonRotate && mButtonRotate->isPressed()) {
            co_await moveSlider(run);
        } else {
            moveTouch(run);
            blinkMoveArrows();
            co_await engine::wait::frame();
        }
    }
}

engine::Sequence UIManager2D::moveStick(MoveRun& run) {
    if (UIButtonEX* rotate = mButtonRotate.get()) rotate->setActive(false);
    mMoveArea->setActive(true);
    mMoveKnob->setLocalPos(engine::Vector3(0.0f));
    mWorld->playSE(SoundEffect::Click);
    // If the ball is lost mid-drag, the loop ends and the cleanup below still runs; seq_Move then
    // notices the loss on its next pass.
    while (run.alive() && mButtonMove && mButtonMove->isPressed()) {
        const engine::Vector3 button = mButtonMove->transform().position();
        // The speed is fed back in: stickStep takes last frame's value and returns the next one,
        // so it can change while the button is held.
        const Rules::Stick stick =
            Rules::stickStep(run.input->getPressPosition() - engine::Vector2(button.x, button.y), mMoveSpeed);
        mMoveSpeed = stick.speed;
        mMoveKnob->setLocalPos(engine::Vector3(stick.offset, 0.0f));
        blinkMoveArrows();
        // Scaled by frame time to be independent of frame rate: an offset of 50 at speed 2 over
        // 0.02 s gives a step of 2.
        run.step = stick.offset * mMoveSpeed * engine::Time::deltaTime();
        run.pan = Rules::panBy(run.pan, run.yaw, run.step);
        run.camera->setTargetOffset(run.offset());
        co_await engine::wait::frame();
    }
    // Without these two resets moveTouch would take the last stick step for a drag and glide on
    // after the release.
    run.step = engine::Vector2(0.0f);
    run.dragging = 0;
    if (UIButtonEX* rotate = mButtonRotate.get()) rotate->setActive(true);
    mMoveArea->setActive(false);
    mMoveKnob->setLocalPos(engine::Vector3(0.0f));
    blinkMoveArrows();
    co_await engine::wait::frame();
}

engine::Sequence UIManager2D::moveSlider(MoveRun& run) {
    for (UIButtonEX* button : {mButtonMove.get(), mButtonBack.get()}) {
        if (button) button->setActive(false);
    }
    // The camera was checked by alive() earlier in the same pass with no wait in between, so the
    // dereference holds.
    co_await seq_RotateCamera(*run.camera);
    for (UIButtonEX* button : {mButtonMove.get(), mButtonBack.get()}) {
        if (button) button->setActive(true);
    }
    run.dragging = 0;
    blinkMoveArrows();
    // seq_RotateCamera can return without waiting when it finds no input, so this wait keeps
    // seq_Move from spinning.
    co_await engine::wait::frame();
}

void UIManager2D::moveTouch(MoveRun& run) {
    const TouchInput& input = *run.input;
    // With no finger down, the method goes on only after an earlier press, to let the glide run
    // out.
    if (input.isPressing()) {
        run.dragging = 1;
    } else if (run.dragging == 0) {
        return;
    }
    if (input.isSecondTouch()) {
        const engine::Vector2 apart = input.get2ndPosition() - input.getPressPosition();
        const float distance = std::sqrt(apart.x * apart.x + apart.y * apart.y);
        // The first pinch frame only records its distance. If it is 200 and the next is 220,
        // pinchZoom first runs on that second frame, with 220 against 200.
        if (run.pinch >= 0.0f) {
            run.zoom = Rules::pinchZoom(run.zoom, distance, run.pinch, input.getScreenRatio());
            run.camera->setCameraZoom(run.zoom);
        }
        run.pinch = distance;
    } else {
        // Forgets the distance once a finger lifts; otherwise the next pinch would be compared
        // with the old one and the zoom would jump.
        run.pinch = -1.0f;
        run.step = input.isPressing() ? Rules::dragStep(input.getDeltaPositionBased()) : Rules::glideStep(run.step);
        run.pan = Rules::panBy(run.pan, run.yaw, run.step);
    }
    run.camera->setTargetOffsetDirect(run.offset());
}

// Also called when part of the run has gone, so each object is tested on its own and the rest is
// still restored.
void UIManager2D::leaveMove(MoveRun& run) {
    if (RumbletCam* camera = run.camera.get()) {
        camera->setCameraZoom(run.savedZoom);
        camera->resetTargetOffset();
        engine::Log::info(engine::format("[UIManager2D] move mode over (zoom {0}, yaw {1})", run.savedZoom,
                                         camera->getRotateTarget()));
    }
    if (UIButtonEX* change = mButtonChange.get()) change->setActive(true);
    if (UIButtonEX* back = mButtonBack.get()) back->setActive(false);
    if (engine::SceneObject* arrows = mMoveArrows.get()) arrows->setActive(false);
    World* world = mWorld.get();
    if (HomeStage* home = world && world->isHome() ? world->getHomeStage() : nullptr) home->showShopButtonBase();
    changeState(UIState::Idle);
}

void UIManager2D::blinkMoveArrows() {
    // On for the first half of each second: time 12.3 shows the arrows, 12.7 hides them. The phase
    // comes from the clock alone, so callers in different branches keep one rhythm.
    if (engine::SceneObject* arrows = mMoveArrows.get()) arrows->setActive(std::fmod(engine::Time::time(), 1.0f) < 0.5f);
}

}  // namespace tw
