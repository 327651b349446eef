/*
 * Runs a visit to one hub area from entry to return. enterShop hides and freezes the ball and
 * starts seq_EnterShop, which glides the camera, waits for the area's own sequence, then puts the
 * world's current ball back and restores the hub's buttons. mCurrentArea holds the area for the
 * whole visit and goes back to Invalid at the very end.
 */
#include "home/home_stage.h"

#include "ball/rumblet.h"
#include "ball/rumblet_cam.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/sequence/wait.h"
#include "screens/ui_manager_ch.h"
#include "ui/ui_manager_2d.h"

#include <string>

namespace tw {
namespace {

constexpr float cEntryWait = 1.0f;  // seconds for the camera to get there
constexpr float cLeaveWait = 0.4f;
const engine::Vector3 cBuddyReturnPos{-10.0f, 1.5f, -4.0f};
const engine::Vector3 cFruitsReturnPos{-8.0f, 1.5f, 10.0f};
const engine::Vector3 cCircleReturnPos{6.7f, 0.9f, -3.7f};

std::string areaName(HomeAreaKind area) { return std::string(enumName(area)); }

}  // namespace

UIManager2D* HomeStage::ui2D() const { return mWorld ? mWorld->getUI2D() : nullptr; }

// The freeze, the hiding and the button change made here are undone at the end of seq_EnterShop,
// on whichever ball the world then has.
void HomeStage::enterShop(HomeAreaKind area, Rumblet& ball, int scoutPreset) {
    ball.setFreeze(true);
    ball.setVisible(false);
    if (UIManagerCH* ch = mUiCH.get()) ch->updateBlobShadow(mShadowParkPos);
    if (UIManager2D* ui = ui2D()) {
        ui->hideAllButtons();
        ui->changeState(UIState::Shop);
    }
    (void)startSequence(seq_EnterShop(area, ball, ball.getCamera(), scoutPreset), "seq_EnterShop");
}

engine::Sequence HomeStage::seq_EnterShop(HomeAreaKind area, Rumblet& ball, RumbletCam* camera, int scoutPreset) {
    // Ball and camera may go while the sequence is suspended, so the code after the waits goes
    // through these references and never through the raw parameters.
    const engine::Ref<Rumblet> enteringBall = &ball;
    const engine::Ref<RumbletCam> heldCamera = camera;
    mCurrentArea = area;
    mLastEmote = -1;
    // Cleared on entry so that a practice choice from an earlier circle visit cannot decide where
    // the ball returns this time.
    mCircleToPractice = false;
    engine::Log::info("[HomeStage] area " + areaName(area) + " entered");
    // Sets the camera target before the glide below starts; an area without a case keeps the
    // target it had.
    switch (area) {
        case HomeAreaKind::Circle: setCameraTarget(mCircleCameraPos, mCircleCameraRot); break;
        case HomeAreaKind::Fruits:
            setCameraTarget(mFruitsCameraPos, mFruitsCameraRot);
            setDustsShopLayout(true);
            break;
        case HomeAreaKind::Buddy:
            setCameraTarget(mBuddyCameraPos, mBuddyCameraRot);
            setDustsShopLayout(true);
            break;
        default: break;
    }
    setAreaVisible(false);
    if (UIManagerCH* ch = mUiCH.get()) ch->clearArrows();
    // Kept because the glide is not awaited: it runs beside the area's sequence and has to be
    // stopped by hand on leaving.
    engine::SequenceHandle glide;
    if (RumbletCam* cam = heldCamera.get()) {
        glide = startSequence(seq_HomeCamera(*cam), "seq_HomeCamera");
        engine::Log::info("[HomeStage] camera to the " + areaName(area) + " area");
    } else {
        engine::Log::warning("[HomeStage] seq_EnterShop: the ball has no camera; the view stays");
    }
    co_await engine::wait::seconds(cEntryWait);

    // The visit lasts as long as the awaited sequence does; an area without a case goes straight
    // on to the leaving wait.
    switch (area) {
        case HomeAreaKind::Circle: co_await seq_BuddyCircle(); break;
        case HomeAreaKind::Buddy: co_await seq_BuddyShop(scoutPreset); break;
        case HomeAreaKind::Fruits: co_await seq_FruitsTalk(); break;
        default: break;
    }
    co_await engine::wait::seconds(cLeaveWait);

    // Stopped before the reset, so that a glide still running cannot move the camera again
    // afterwards.
    stopSequence(glide);
    if (RumbletCam* cam = heldCamera.get()) {
        // Here the raw camera pointer is only tested for null and never followed; it tells a
        // camera lost during the visit from one that was never there.
        cam->resetCamera();
    } else if (camera) {
        engine::Log::warning("[HomeStage] seq_EnterShop: the camera went during the visit; nothing to reset");
    }
    // Taken afresh: the circle may have replaced the ball.
    Rumblet* returning = mWorld ? mWorld->getRumblet() : nullptr;
    if (returning && returning != enteringBall.get()) {
        engine::Log::info("[HomeStage] a new ball " + returning->sceneObject().name() + " leaves the area");
    }
    if (returning) {
        returning->setFreeze(false);
        returning->setVisible(true);
        const engine::Quaternion upright = engine::identityRotation();
        switch (area) {
            case HomeAreaKind::Buddy:
                returning->setPosRot(cBuddyReturnPos, upright);
                setDustsShopLayout(false);
                break;
            case HomeAreaKind::Fruits:
                returning->setPosRot(cFruitsReturnPos, upright);
                setDustsShopLayout(false);
                break;
            case HomeAreaKind::Circle:
                // The circle has two ways out: the practice spot if the flag was set during the
                // visit, else the fixed spot by the circle.
                returning->setPosRot(mCircleToPractice ? mPracticePos : cCircleReturnPos, upright);
                break;
            default: break;
        }
    } else {
        engine::Log::warning("[HomeStage] seq_EnterShop: no ball to put back after the " + areaName(area) + " area");
    }
    setAreaVisible(true);
    adjustPatronage();
    // Comes after setPosRot, so the camera is updated from the ball's new place.
    if (returning) returning->updateCamera();
    if (UIManager2D* ui = ui2D()) {
        ui->switchButtonsToThree();
        ui->changeState(UIState::Idle);
    }
    mCurrentArea = HomeAreaKind::Invalid;
    engine::Log::info("[HomeStage] area " + areaName(area) + " left");
}

}  // namespace tw
