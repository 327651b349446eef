// The stage intro, the home hub's start and the launch of a shot.
#include "ball/rumblet.h"

#include "ball/rumblet_cam.h"
#include "ball/shot_math.h"
#include "core/audio_manager.h"
#include "core/effect_manager.h"
#include "core/game_utility_math.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "ball/ball_text.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/sequence/wait.h"
#include "screens/ui_manager_ch.h"
#include "stage/sequence_data.h"
#include "ui/easing_functions.h"
#include "ui/ui_manager_2d.h"

#include <cmath>

namespace tw {
namespace {

// Leads into play: the camera move at the start of a stage, the hidden buttons at home, and the
// launch of a shot. seq_Intro ends in Idle, or in Replay when one is running. seq_Shoot passes
// through ShootWaiting, pauses while the gauge is still shown, and then launches the ball and
// enters Shoot. The state changes trigger the entry and exit actions, so their place among the
// other steps matters.
constexpr float cIntroHold = 0.5f;    // seconds on the star
constexpr float cIntroLength = 4.5f;  // seconds until the camera is on the ball
constexpr float cFullChargeShake = 0.05f;

}  // namespace

engine::Sequence Rumblet::seq_Intro() {
    // Without a star there is nothing to show first, so play starts at once with no camera move.
    if (!mWorld || !mWorld->hasStar()) {
        setCharaState(CharaState::Idle);
        co_return;
    }
    co_await engine::wait::frame();
    if (mUI2D) {
        mUI2D->hideAllButtons();
        mUI2D->showStageName(mWorld->getStageTheme(), mWorld->getStageID());
    }
    if (mUICH) mUICH->updateBlobShadow(getPos());
    const engine::Vector3 starPos = mWorld->getStarPos();
    const float startTime = engine::Time::time();
    while (engine::Time::time() < startTime + cIntroLength) {
        // Stays at 0 for the first half second, then runs to 1: after 2.5 seconds it is (2.5 -
        // 0.5) / 4 = 0.5.
        const float t = GameUtility::inverseLerp01(engine::Time::time(), startTime + cIntroHold, startTime + cIntroLength);
        // The ball's position is read anew each frame, so the move ends where the ball is then.
        if (mCamera) mCamera->updatePosition(EasingFunctions::easeInOutCubic(starPos, getPos(), t));
        co_await engine::wait::frame();
    }
    if (mUI2D) mUI2D->hideStageName();
    if (mWorld && mWorld->isReplayMode()) {
        // A replay gets no buttons, so it leaves before they are switched on.
        setCharaState(CharaState::Replay);
        co_return;
    }
    if (mUI2D) {
        mUI2D->switchButtonsToThree();
        if (!mWorld || !mWorld->isTutorialStage()) mUI2D->setSnapButtonVisible(true);
    }
    setCharaState(CharaState::Idle);
}

engine::Sequence Rumblet::seq_HomeStage() {
    co_await engine::wait::frame();
    if (mUI2D) mUI2D->hideAllButtons();
    // Tells onExitShoot to bring back the full set of buttons when the ball first comes to rest.
    mHomeButtonsHidden = true;
}

engine::Sequence Rumblet::seq_Shoot(float power) {
    const float shotAngle = ShotMath::shotElevation(mData);
    // Leaving Charge for this state is what keeps the gauge on screen until it is hidden below.
    setCharaState(CharaState::ShootWaiting);
    useFruit();
    // Keeps the start of this shot, as the next entry into Idle overwrites mLastPos.
    mPrevPos = mLastPos;
    if (mSequenceData) {
        mSequenceData->addShotNum();
        if (mData.size == BallSize::Big) mSequenceData->addShotBig();
        if (mData.size == BallSize::Small) mSequenceData->addShotSmall();
    }
    if (mAudio) {
        mAudio->stopSE(SoundEffect::Raise);
        mAudio->stopSE(SoundEffect::Down);
    }
    playSE(power >= 1.0f ? SoundEffect::Maxpower : SoundEffect::Charged);
    co_await engine::wait::seconds(cReadyWaitSec);

    if (mInput) mInput->disableInput();
    if (mUI2D) mUI2D->setGaugeVisible(false);
    clearArrows();
    if (power >= 1.0f && mCamera) mCamera->shakeCamera(cFullChargeShake);
    if (mCamera) mCamera->resetAimOffset();
    // The root makes the energy, not the speed, grow evenly with the charge: a charge of 0.25
    // gives half the full speed.
    const float speed = std::sqrt(power) * getPower();
    shoot(ShotMath::launchForce(speed, shotAngle), ShotMath::launchTorque(mData));
    if (engine::Log::printing(engine::LogLevel::Info)) {
        report("shot: charge " + shownNumber(power) + ", yaw " + shownNumber(engine::eulerAngles(mShootRotate).y) +
               ", speed " + shownNumber(speed));
    }
    // Gives the new shot a fresh skill, whatever the last one left behind.
    mSkillState = SkillState::Ready;
    // A ground mark left from before the launch would end a spin or a glide in its first frame.
    mOnGround = false;
    playSE(SoundEffect::Shoot0);
    setCharaState(CharaState::Shoot);
    if (mData.angle == ShotAngle::Zero) emitDashEffect(mShootRotate);
    const bool replay = mWorld && mWorld->isReplayMode();
    if (!replay && mUI2D) mUI2D->showButtonRotate();
    if (!mIsHomeStage) touchOverlaps();
}

}  // namespace tw
