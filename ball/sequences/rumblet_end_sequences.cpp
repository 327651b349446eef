// A miss and the end of a run, with the rescue offer and its roulette.
#include "ball/rumblet.h"

#include "ball/rumblet_cam.h"
#include "core/audio_manager.h"
#include "core/world.h"
#include "ball/ball_text.h"
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/scalar_math.h"
#include "engine/base/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/sequence/wait.h"
#include "home/home_stage.h"
#include "screens/ui_manager_ch.h"
#include "stage/sequence_data.h"
#include "ui/ui_manager_2d.h"
#include "ui/ui_manager_window.h"

#include <string>

namespace tw {
namespace {

// Plays out a miss and the end of a run over several frames. seq_Hell waits, puts the ball back
// and calls standup, which may in turn start seq_GameOver. That sequence first looks for a way to
// go on, a free apple on a tutorial stage or a prize from the roulette, and returns early in Idle
// if it finds one. Otherwise it falls through to the jingle, tells the world, and lets the camera
// settle on the ball.
constexpr float cHomePracticeZ = 22.0f;  // a rest beyond this respawns at the practice area
constexpr float cRunEndCameraSec = 5.0f;
constexpr float cPrizePickWait = 0.05f;
const engine::Vector3 cRunEndAimOffset{0.0f, 0.5f, -5.0f};

}  // namespace

engine::Sequence Rumblet::seq_Hell() {
    if (mUI2D) mUI2D->hideButtonRotate();
    restoreBuildings();
    if (mUICH) mUICH->hideSkillUI();
    if (mSequenceData) mSequenceData->addMissNum();
    co_await engine::wait::seconds(cWaitHellTime);

    engine::Vector3 respawn = mLastPos;
    if (mIsHomeStage) {
        const HomeStage* home = mWorld ? mWorld->getHomeStage() : nullptr;
        // At home the place depends on where the last shot began: z 30 returns to the practice
        // area, while z 10 or exactly 22 returns to the centre. Without a home stage object
        // mLastPos is used.
        if (home) respawn = mLastPos.z > cHomePracticeZ ? home->getPracticePos() : home->getCenterPos();
    }
    setPos(respawn);
    // Must come before standup, which would otherwise turn the heading towards the direction of
    // the fall.
    if (mBody) mBody->setVelocity(engine::Vector3(0.0f));
    report("put back at " + shownVector(respawn));
    standup();
    // With no stamina left standup has already started seq_GameOver, which hides the buttons, so
    // they must not be brought back here.
    if (!isStaminaOut() && mUI2D) mUI2D->switchButtonsToThree();
}

// isHungry tells a run that ran out of stamina from one that ended at the goal. Only the hungry
// kind can be continued.
engine::Sequence Rumblet::seq_GameOver(bool isHungry) {
    if (mUI2D) {
        mUI2D->hideAllButtons();
        mUI2D->setSnapButtonVisible(false);
    }
    if (mUICH) mUICH->hideSkillUI();
    UIManagerWindow* window = mWorld ? mWorld->getUIWindow() : nullptr;
    const bool tutorial = mWorld && mWorld->isTutorialStage();
    // The rescue comes once, and not on tutorial or event stages. A true offer also means
    // mSequenceData is set, which is why the code under it uses the pointer without a test.
    const bool offer = isHungry && !tutorial && mSequenceData && !mSequenceData->isHowHelpUsed() &&
                       !(mWorld && mWorld->isEventStage());
    if (isHungry && tutorial) {
        if (mUI2D) {
            mUI2D->switchButtonsToThree();
            // The fruit on screen and the stamina are kept apart, so both have to be given; the
            // same pair is repeated for the roulette prizes.
            mUI2D->addNewFruit(0, FruitKind::Apple, engine::Vector3(0.0f));
        }
        if (mSequenceData) mSequenceData->addStamina(FruitKind::Apple);
        report("out of stamina on a tutorial stage: one apple");
        setCharaState(CharaState::Idle);
        co_return;
    }
    if (offer && !window) engine::Log::warning("[Rumblet] no UIManagerWindow on \"UIRootWindow\": no rescue offer");
    if (offer && window) {
        playSE(SoundEffect::Select);
        // Marked when the offer is made, not when it is accepted, so declining uses it up as well.
        mSequenceData->setUsedHowHelp(true);
        report("rescue offered");
        window->invokeHowHelp(true);
        // The answer is read only after the window has closed. The roulette result below is
        // handled the same way.
        co_await engine::wait::whilst([this] { return isHowHelpActive(); });
        if (window->getHowAnswerNum() == 0) {
            report("rescue accepted: roulette");
            window->invokeRoulette();
            co_await engine::wait::whilst([this] { return isRouletteActive(); });
            const int result = window->getRouletteResult();
            report("roulette stopped on " + std::to_string(result));
            auto giveFruit = [this](int slot, FruitKind fruit) {
                if (mUI2D) mUI2D->addNewFruit(slot, fruit, engine::Vector3(0.0f));
                mSequenceData->addStamina(fruit);
            };
            bool continued = true;
            switch (result) {
                case 0:
                    if (mUI2D) {
                        mUI2D->addNewFruit(0, FruitKind::Apple, engine::Vector3(0.0f));
                        mUI2D->addNewFruit(1, FruitKind::Apple, engine::Vector3(0.0f));
                    }
                    mSequenceData->addStamina(FruitKind::Apple);
                    mSequenceData->addStamina(FruitKind::Apple);
                    playSE(SoundEffect::Pick);
                    // Sets this Pick sound apart from the one played further down, so two apples
                    // are heard as two.
                    co_await engine::wait::seconds(cPrizePickWait);
                    break;
                case 1:
                case 4:
                    gainCandy();
                    gainCandy();
                    // Candy adds no stamina, so the run still ends after these two results.
                    continued = false;
                    break;
                case 2:
                case 5: giveFruit(0, FruitKind::Apple); break;
                // Takes results other than 0, 1, 2, 4 and 5, so an unexpected number still gives a
                // prize and lets the run go on.
                default: giveFruit(0, FruitKind::Star); break;
            }
            if (continued) {
                if (mUI2D) mUI2D->switchButtonsToThree();
                playSE(SoundEffect::Pick);
                report("the run goes on, stamina " + std::to_string(mSequenceData->getStamina()));
                setCharaState(CharaState::Idle);
                // Leaves before the jingle and the call to the world, so the run counts as still
                // going.
                co_return;
            }
        } else {
            report("rescue declined");
        }
    }

    // Reached when no rescue was offered, when it was declined, when the prize was candy, and at a
    // goal that leads home.
    if (mAudio) mAudio->startGameOverJingle();
    if (mUI2D) mUI2D->playGameOver(isHungry);
    report(isHungry ? "run over: out of stamina" : "run over");
    if (mWorld) {
        if (mWorld->isReplayMode()) {
            mWorld->endReplaymode();
        } else {
            mWorld->gameOver(isHungry);
        }
    }
    if (mCamera) mCamera->setAimingOffsetDirect(cRunEndAimOffset);
    const float cameraEndTime = engine::Time::time() + cRunEndCameraSec;
    float cameraPitch = 30.0f;
    const engine::Quaternion targetRotation = engine::euler(10.0f, 135.0f, 0.0f);
    while (engine::Time::time() < cameraEndTime) {
        const float dt = engine::Time::deltaTime();
        slerpRot(targetRotation, dt * 20.0f);
        // Eases from 30 towards 10 degrees. At 0.02 seconds per frame the step is a fifth of the
        // gap: 30, 26, 22.8 and so on.
        cameraPitch = engine::lerp(cameraPitch, 10.0f, dt * 10.0f);
        if (mCamera) mCamera->updateGameOverCamera(getPos(), cameraPitch);
        co_await engine::wait::frame();
    }
}

}  // namespace tw
