// The ball's state machine: entry and exit actions, coming to rest, the goal
// and a miss.
#include "ball/rumblet.h"

#include "ball/rumblet_cam.h"
#include "core/audio_manager.h"
#include "core/game_utility_scene.h"
#include "core/world.h"
#include "ball/ball_text.h"
#include "engine/base/log.h"
#include "engine/base/vector_math.h"
#include "engine/physics/rigid_body.h"
#include "home/home_stage.h"
#include "screens/hint_type.h"
#include "screens/ui_manager_ch.h"
#include "stage/field_obj_manager.h"
#include "stage/sequence_data.h"
#include "ui/ui_manager_2d.h"

#include <string>

namespace tw {
namespace {

// Moves the ball from state to state and decides what follows a rest, a goal or a miss.
// setCharaState runs the old state's exit action and then the new one's entry action, and these
// switch buttons, sounds and hints. standup picks the state after a rest, while gameClear,
// startHell and the start methods set a state and hand the slow part to a sequence. mLastPos,
// taken on entering Idle, serves as the shot's starting point for the distance and as the place to
// return to after a miss.
struct TutorialHint {
    int stage;
    std::uint64_t flag;
    HintType hint;
};
// One row per stage, so at most one of these hints opens on entering Idle. Each flag is a single
// bit that tells whether the hint's step has already been passed.
constexpr TutorialHint cIdleHints[] = {{1001, 2, HintType::Tutorial_Shot},
                                       {1002, 16, HintType::Tutorial_Look},
                                       {1005, 64, HintType::Tutorial_Angle},
                                       {1007, 256, HintType::Tutorial_Skill},
                                       {1008, 512, HintType::Tutorial_Change}};
constexpr std::uint64_t cFruitsHintFlag = 4;
constexpr int cFruitsHintStage = 1002;
constexpr float cHideShootButtonsDelay = 0.2f;

}  // namespace

// The order matters. Exit actions run while mState is still the old state and are told the next
// one; entry actions see the new mState and can ask mLastState where the ball came from. Setting
// the current state again runs both actions once more.
void Rumblet::setCharaState(CharaState next) {
    mLastState = mState;
    switch (mState) {
        case CharaState::Idle: onExitIdle(next); break;
        case CharaState::Aim:
            if (mUICH) mUICH->hideRumbletPlane();
            break;
        case CharaState::Charge: onExitCharge(next); break;
        case CharaState::Shoot: onExitShoot(next); break;
        default: break;
    }
    mState = next;
    switch (next) {
        case CharaState::Idle: onEnterIdle(); break;
        case CharaState::Aim: onEnterAim(); break;
        case CharaState::Charge: onEnterCharge(); break;
        case CharaState::Shoot: onEnterShoot(); break;
        default: break;
    }
    // Reset after the entry action, which therefore still sees the time of the state before.
    mStateTime = 0.0f;
    // Trace lines are built only when someone reads them: states change with every shot.
    if (mLastState != next && engine::Log::printing(engine::LogLevel::Info)) {
        report("state " + std::string(enumName(next)));
    }
}

void Rumblet::onEnterIdle() {
    // Overwrites the start of the last shot, so whatever needs the old spot must run earlier, as
    // the distance in onExitShoot does.
    mLastPos = getPos();
    if (mWorld && mWorld->isTutorial() && !mWorld->isInHint() && mSequenceData) {
        for (const TutorialHint& h : cIdleHints) {
            if (mWorld->getStageID() == h.stage && !mSequenceData->isProgress(h.flag)) mWorld->openHint(h.hint);
        }
    }
    if (mIsHomeStage && mWorld && mWorld->getHomeStage()) {
        mWorld->getHomeStage()->showShopButtonBase();
        mWorld->getHomeStage()->seasonEventCheck();
    }
    if (mWorld && mWorld->getFieldObjManager()) mWorld->getFieldObjManager()->releaseAllToy();
    if (mUI2D) mUI2D->setMenuButtonVisible(true);
}

void Rumblet::onExitIdle(CharaState) {
    if (mUI2D) mUI2D->setMenuButtonVisible(false);
    if (mIsHomeStage && mWorld && mWorld->getHomeStage()) mWorld->getHomeStage()->hideShopButtonBase();
}

void Rumblet::onEnterAim() {
    if (mUICH) mUICH->showRumbletPlane(getPos());
    // Only on the way from Idle. Coming back from Charge, the buttons have already been switched.
    if (mLastState == CharaState::Idle && mUI2D) mUI2D->switchButtonsToZero();
    calcShotPath();
}

void Rumblet::onEnterCharge() {
    mGaugePos = getPos() + engine::rotate(mShootRotate, mGaugeOffset);
    if (mAudio) {
        // Pairs with onExitCharge, which passes true for the same two sounds. They are played by
        // other code too, so both ends must stay in step.
        mAudio->toggleMute(SoundEffect::Raise, false);
        mAudio->toggleMute(SoundEffect::Down, false);
    }
    mGaugeRising = false;
    if (mUI2D) mUI2D->setSnapButtonVisible(false);
}

void Rumblet::onExitCharge(CharaState next) {
    if (mUI2D) {
        // A cancelled charge goes back to aiming, so only the gauge goes and the shoot buttons
        // stay.
        if (next == CharaState::Aim) {
            mUI2D->setGaugeVisible(false);
        } else {
            // The delayed call keeps its own reference, so it does not depend on what mUI2D holds
            // 0.2 seconds later.
            engine::Ref<UIManager2D> ui = mUI2D;
            (void)startSequence(GameUtility::delayedCall(
                                    *this, [ui] { if (ui) ui->hideShootButtons(); }, cHideShootButtonsDelay),
                                "hideShootButtons");
            // On the way to a shot the gauge stays up through the short wait, and seq_Shoot hides
            // it just before the launch.
            if (next != CharaState::ShootWaiting) mUI2D->setGaugeVisible(false);
        }
    }
    if (mAudio) {
        mAudio->toggleMute(SoundEffect::Raise, true);
        mAudio->toggleMute(SoundEffect::Down, true);
    }
    if (mUI2D) mUI2D->setSnapButtonVisible(true);
}

void Rumblet::onEnterShoot() {
    mBounceCount = 0;
    // Without a world the ball counts as not being in a replay, here and in the other replay
    // tests.
    if (!mWorld || !mWorld->isReplayMode()) checkShowSkillInGame();
}

// Runs for any way out of Shoot, a miss included, so skill effects do not outlive the shot.
void Rumblet::onExitShoot(CharaState next) {
    endSkill();
    // States with a negative value leave the buttons as they are.
    if (static_cast<int>(next) >= 0 && mUI2D) {
        // seq_HomeStage hid all the buttons and set this mark. The first exit from Shoot brings
        // them back and clears it, so later shots take the other branch.
        if (mIsHomeStage && mHomeButtonsHidden) {
            mUI2D->switchButtonsToThree();
            mHomeButtonsHidden = false;
        } else {
            mUI2D->switchButtonsToThreeFromOne();
        }
    }
    if ((!mWorld || !mWorld->isReplayMode()) && mSequenceData) {
        // The straight line from start to end, not the path rolled: from the origin to (3, 0, 4)
        // adds 5, whatever the detours.
        mSequenceData->addTotalDistance(engine::distance(getPos(), mLastPos));
    }
}

bool Rumblet::isStaminaOut() const {
    if (mIsHomeStage || !mSequenceData) return false;
    // The stamina skill allows one step below zero: at 0 the run ends without it and goes on with
    // it, and at -1 it ends either way. The home stage has no such limit.
    return mSequenceData->getStamina() <= (mHasStaminaSkill ? -1 : 0);
}

// Brings the ball to rest and picks the next state. The heading is taken from the velocity before
// the body is fixed, and a ball that is already still keeps its heading.
void Rumblet::standup() {
    if (mBody && mBody->velocity() != engine::Vector3(0.0f)) adjustShootRotateFromVelocity();
    fixRigidBody();
    if (engine::Log::printing(engine::LogLevel::Info)) report("rest at " + shownVector(getPos()));
    // Tested first, so a replay ends in neither a game over nor a tutorial hint.
    if (mWorld && mWorld->isReplayMode()) {
        setCharaState(CharaState::Replay);
    } else if (isStaminaOut()) {
        setCharaState(CharaState::Freeze);
        (void)startSequence(seq_GameOver(true), "seq_GameOver");
    } else if (mState != CharaState::Freeze) {
        // Not reached from Freeze, which gameClear sets beforehand so that a ball in the goal does
        // not become playable again.
        setCharaState(CharaState::Idle);
        // Asked after entering Idle, because onEnterIdle has its own hint for this stage; if that
        // one is open, isInHint holds this one back until a later rest.
        if (mWorld && mWorld->isTutorial() && !mWorld->isInHint() && mWorld->getStageID() == cFruitsHintStage &&
            mSequenceData && !mSequenceData->isProgress(cFruitsHintFlag)) {
            mWorld->openHint(HintType::Tutorial_Fruits);
        }
    }
    const SkillID skill = mData.skill;
    if ((skill == SkillID::Glide || skill == SkillID::Parachute || skill == SkillID::Dive) && mSequenceData) {
        mSequenceData->addSkillNumG();
    }
}

void Rumblet::gameClear(int nextStage) {
    // Read once at the top, so the later steps agree even if something in between ends the replay.
    const bool replay = mWorld && mWorld->isReplayMode();
    report("goal, next stage " + std::to_string(nextStage));
    gainFruit(FruitKind::Star);
    setCharaState(CharaState::Freeze);
    standup();
    if (mUI2D) mUI2D->hideButtonRotateNow();
    if (mUICH) mUICH->hideSkillUI();
    if (nextStage == World::cHomeStage) {
        (void)startSequence(seq_GameOver(false), "seq_GameOver");
    } else {
        if (mUI2D) mUI2D->playStageClear();
        if (mAudio) mAudio->startClearJingle();
        if (mUI2D) mUI2D->setSnapButtonVisible(false);
    }
    // For a replay that leads home, the seq_GameOver started above ends the replay mode itself, so
    // it must not be ended here as well.
    if (!mWorld || (nextStage == World::cHomeStage && replay)) return;
    if (replay) {
        mWorld->endReplaymode();
    } else {
        mWorld->finishStage(nextStage);
    }
}

void Rumblet::startHell() {
    // The ball may report a miss repeatedly while it is out. Without this test each report would
    // start another seq_Hell and count another miss.
    if (mState == CharaState::Hell) return;
    if (engine::Log::printing(engine::LogLevel::Info)) report("miss at " + shownVector(getPos()));
    setCharaState(CharaState::Hell);
    (void)startSequence(seq_Hell(), "seq_Hell");
}

void Rumblet::startIntro() {
    // Set before the sequence starts, because seq_Intro goes straight to Idle on a stage without a
    // star; the other way round, Intro would overwrite that Idle.
    setCharaState(CharaState::Intro);
    if (mUI2D) {
        mUI2D->setMenuButtonVisible(false);
        mUI2D->setSnapButtonVisible(false);
    }
    (void)startSequence(seq_Intro(), "seq_Intro");
}

void Rumblet::startHomeStage() {
    (void)startSequence(seq_HomeStage(), "seq_HomeStage");
    if (mSequenceData && !mSequenceData->isProgress(hintProgressBit(HintType::Tutorial_Home))) {
        // While the welcome hint is still due, the ball is not released and stays in its present
        // state.
        if (mWorld) mWorld->openHint(HintType::Tutorial_Home);
        return;
    }
    releaseRigidBody();
    // Shoot without a shot: the freed ball settles by physics, and leaving Shoot later brings back
    // the buttons that seq_HomeStage hides.
    setCharaState(CharaState::Shoot);
}

}  // namespace tw
