// The run of a scene: its start, the clear or game over, the result windows
// and hints, the move on, a retry and replay mode.
#include "core/world.h"

#include "ball/replay_manager.h"
#include "ball/rumblet.h"
#include "ball/rumblet_manager.h"
#include "core/audio_manager.h"
#include "core/game_utility_scene.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "home/home_stage.h"
#include "online/bundles/bundle_manager.h"
#include "screens/ui_manager_hint.h"
#include "stage/save_data_manager.h"
#include "stage/sequence_data.h"
#include "stage/stage_manager.h"
#include "ui/ui_manager_2d.h"
#include "ui/ui_manager_window.h"

#include <memory>
#include <string>
#include <vector>

namespace tw {
namespace {

constexpr int cSilentStage = 75;  // the boss starts its own music
constexpr int cHawkStage = 75;
constexpr int cShouStage = 300;
constexpr int cFreeRetryRoute = 3;  // a retry costs a bell from the route's third stage on

// Gives the log lines a name even when no ball is bound.
std::string ballName(const Rumblet* ball) {
    return ball ? std::string(enumName(ball->getRumbletID())) : std::string("none");
}

}  // namespace

void World::startStage() { (void)startSequence(seq_StartStage(), "seq_StartStage"); }

engine::Sequence World::seq_StartStage() {
    // The theme is set before the music starts, since startBGM is given it below.
    mStageTheme = StageManager::GetStageTheme(mCurrentStage);
    if (mUI2D) mUI2D->hideAllButtons();
    if (mCurrentStage != cSilentStage) {
        if (mAudio) mAudio->startBGM(mStageTheme);
        if (isShuffleStage()) shuffleStartAndStar();
        if (isEventTime() && !isHome() && !isTutorialStage()) placeEventObj();
    }
    // Both loads are awaited before the ball is chosen, because the swap below takes its member
    // and decoration from these slots.
    co_await LoadMembersObj();
    co_await LoadMembersDecor();
    // Tutorial stages keep the ball the scene came with.
    if (!isTutorialStage()) adjustRumblet2LastSelected();
    progress().adjustMemberDecor();

    if (isHome()) {
        enterHome();
    } else {
        progress().resetStageScore();
        // mRumblet is read only now, as the swap above may have replaced it. The water is set here
        // too because a tutorial, or a swap that returned early, never went through rebindPip.
        if (mRumblet) {
            mRumblet->startIntro();
            setWaterAvailable(mRumblet->isWaterSkill());
        }
        engine::Log::info("[World] stage " + std::to_string(mCurrentStage) + " starts: theme " +
                          std::string(enumName(mStageTheme)) + ", ball " + ballName(mRumblet.get()) + ", stamina " +
                          std::to_string(progress().getStamina()));
        // A replay shows neither lives nor the event item, and hands control to the replay manager
        // once the stage is set up.
        if (mReplayMode) {
            if (mUI2D) {
                mUI2D->setLivesVisible(false);
                mUI2D->setEventItemVisible(false);
            }
            if (mReplay) mReplay->begin(*this);
        } else if (mUI2D) {
            mUI2D->setLivesVisible(true);
            mUI2D->adjustFruit(progress().getStamina(), progress().getStaminaFruitsArray());
            const bool eventItem = isEventTime() && !isTutorialStage();
            mUI2D->setEventItemVisible(eventItem);
            if (eventItem) mUI2D->setEventItemNum(progress().getEventItem());
        }
    }
    if (mUI2D) mUI2D->adjustRumbletButton();
}

void World::enterHome() {
    mHomeStage = GameUtility::findComponent<HomeStage>(sceneObject().manager(), "HomeGround");
    if (!mHomeStage) engine::Log::warning("[World] the home hub has no HomeGround");
    engine::Log::info("[World] home hub entered: ball " + ballName(mRumblet.get()));
    if (!mRumblet) return;
    // The ball was swapped in before mHomeStage was bound, so rebindPip could not pass on the home
    // state and it is done here.
    mRumblet->setHomeStage();
    mRumblet->startHomeStage();
}

engine::Sequence World::LoadMembersObj() {
    std::string loaded;
    for (int slot = 0; slot < SequenceData::cMaxMembers; ++slot) {
        const RumbletID id = progress().getMemberID(slot);
        // Empty slots are skipped. The manager is tested for each slot because it may go away
        // while an earlier load is awaited.
        if (id == RumbletID::Invalid || !mRumbletManager) continue;
        co_await mRumbletManager->seq_LoadRumbletObj(id, true);
        loaded += (loaded.empty() ? "" : ", ") + std::string(enumName(id));
    }
    // Runs after the loop, when each awaited load has returned.
    BundleManager::GetInstance().UnloadAll();
    engine::Log::info("[World] members loaded: " + (loaded.empty() ? std::string("none") : loaded));
}

// Waits for each decoration until it is in or its load has ended: a load
// that fails leaves the slot empty, and the member goes in without it.
engine::Sequence World::LoadMembersDecor() {
    for (int slot = 0; slot < SequenceData::cMaxMembers; ++slot) {
        const DecorID decor = progress().getDecorID(slot);
        if (decor == DecorID::Invalid || !mRumbletManager) continue;
        co_await mRumbletManager->loadDecorObj(decor);
    }
}

void World::finishStage(int nextStage) {
    // mFinished is never set back, so a World ends its run once; a game over during the wait after
    // a clear changes nothing.
    if (mFinished) return;
    mFinished = true;
    progress().adjustStageScore();
    // Remembered so that the next stage's adjustRumblet2LastSelected can put the same ball back.
    if (mRumblet) progress().setLastSelected(mRumblet->getRumbletID());
    engine::Log::info("[World] stage " + std::to_string(mCurrentStage) + " cleared, score " +
                      std::to_string(progress().getScore()) + ", next " + std::to_string(nextStage));
    // Going home ends the whole run, so the game score is settled too; moving to another stage
    // settles only the stage score.
    if (nextStage == cHomeStage) {
        progress().adjustGameScore();
        (void)startSequence(seq_ReturnHome(false), "seq_ReturnHome");
    } else {
        (void)startSequence(seq_StageClear(nextStage), "seq_StageClear");
    }
}

void World::gameOver(bool isHungry) {
    if (mFinished) return;
    mFinished = true;
    progress().adjustStageScore();
    if (mRumblet) progress().setLastSelected(mRumblet->getRumbletID());
    engine::Log::info("[World] game over on stage " + std::to_string(mCurrentStage) +
                      (isHungry ? ", out of stamina" : ""));
    if (isEventStage()) {
        // An event stage leaves the game score alone and gets a fresh, empty route list. The
        // pointer is replaced, so anyone sharing the old list keeps its contents.
        SaveDataManager::mScoreData.mCurrentRoutes = std::make_shared<std::vector<std::int32_t>>();
    } else {
        progress().adjustGameScore();
    }
    (void)startSequence(seq_ReturnHome(isHungry), "seq_ReturnHome");
}

engine::Sequence World::seq_WaitHint() {
    // Also ends at once when no hint UI is bound, since isInHint() is false then.
    co_await engine::wait::until([this] { return !isInHint(); });
}

engine::Sequence World::seq_StageClear(int nextStage) {
    co_await engine::wait::seconds(cResultWait);
    // The hint opens only while its progress bit is unset.
    if (isTutorial() && !progress().isProgress(hintProgressBit(HintType::Tutorial_Clear))) {
        openHint(HintType::Tutorial_Clear);
        co_await seq_WaitHint();
    }
    if (!isEventStage() && mUIWindow) {
        mUIWindow->setStageScore();
        // The null test matters: without it, a window destroyed while open would be dereferenced
        // by the condition.
        co_await engine::wait::until([this] { return !mUIWindow || !mUIWindow->isMiniActive(); });
    }
    // Checked after the score window has closed, so a replay mode switched on in the meantime
    // counts. The same stage is reloaded, and the real destination is left with the replay manager
    // for seq_EndReplay.
    if (mReplayMode) {
        co_await seq_EnsureStageManager();
        if (mReplay) mReplay->setNextStage(nextStage);
        if (mStageManager) mStageManager->retryStage(mCurrentStage);
        co_return;
    }
    if (!isTutorialStage() && mUIWindow) {
        mUIWindow->invokeMemberLevel(this);
        co_await engine::wait::until([this] { return !mUIWindow || !mUIWindow->isMemberLevelActive(); });
    }
    (void)startSequence(seq_EnterNextStage(nextStage), "seq_EnterNextStage");
}

// Follows the order of seq_StageClear, but shows the game score and leads home. Boss hints open
// only if the ball did not run out of stamina.
engine::Sequence World::seq_ReturnHome(bool isHungry) {
    co_await engine::wait::seconds(cResultWait);
    if (!isEventStage() && mUIWindow) {
        mUIWindow->setGameScore();
        co_await engine::wait::until([this] { return !mUIWindow || !mUIWindow->isMiniActive(); });
    }
    if (mCurrentStage == cHawkStage && !isHungry &&
        !progress().isProgress(hintProgressBit(HintType::Boss_Hawk_Defeat))) {
        openHint(HintType::Boss_Hawk_Defeat);
        co_await seq_WaitHint();
    } else if (mCurrentStage == cShouStage && !isHungry &&
               !progress().isProgress(hintProgressBit(HintType::Boss_Shou_First))) {
        // Hidden before the hint opens, so the ball is already out of sight while the player reads
        // it.
        if (mRumblet) mRumblet->setVisible(false);
        openHint(HintType::Boss_Shou_First);
        co_await seq_WaitHint();
    }
    if (mReplayMode) {
        co_await seq_EnsureStageManager();
        // The replay ends at home, whatever a clear before it asked for.
        if (mReplay) {
            mReplay->setIsHungry(isHungry);
            mReplay->setNextStage(cHomeStage);
        }
        if (mStageManager) mStageManager->retryStage(mCurrentStage);
        co_return;
    }
    // The wait can end without a stage manager, so the reference is tested again; without one the
    // scene stays as it is.
    co_await seq_EnsureStageManager();
    if (!mStageManager) co_return;
    engine::Log::info("[World] home asked for");
    mStageManager->enterNextStage(cHomeStage, mCurrentStage, true, isHungry);
}

engine::Sequence World::seq_EnterNextStage(int nextStage) {
    co_await seq_EnsureStageManager();
    if (!mStageManager) co_return;
    engine::Log::info("[World] next stage " + std::to_string(nextStage) + " asked for");
    mStageManager->enterNextStage(nextStage, mCurrentStage, false, false);
}

// Returns at once when a manager is bound or can be found. Finishing does not mean success, so
// callers must test mStageManager afterwards.
engine::Sequence World::seq_EnsureStageManager() {
    if (mStageManager) co_return;
    engine::SceneManager& scenes = sceneObject().manager();
    mStageManager = GameUtility::findComponentIfAny<StageManager>(scenes, StageManager::cObjectName);
    if (mStageManager) co_return;
    // Frame by frame, not once after the load: asked for outside a frame's
    // updates the load lands a frame later, and a slow platform later still.
    (void)StageManager::LoadStageManagerScene(scenes);
    // Real time keeps the limit independent of game time scaling: a load asked for at 12.0 seconds
    // is given up in the first frame at or after 17.0.
    const float deadline = engine::Time::realtimeSinceStartup() + cStageManagerWait;
    while (!mStageManager) {
        if (engine::Time::realtimeSinceStartup() >= deadline) {
            engine::Log::error("[World] no _StageManager after loading the scene StageManager");
            co_return;
        }
        co_await engine::wait::frame();
        mStageManager = GameUtility::findComponentIfAny<StageManager>(scenes, StageManager::cObjectName);
    }
}

void World::retryStage() { (void)startSequence(seq_Retry(), "seq_Retry"); }

// The stage manager comes first, so a bell is spent only on a retry that
// really reloads the stage.
engine::Sequence World::seq_Retry() {
    co_await seq_EnsureStageManager();
    if (!mStageManager) co_return;
    // Needs the bound manager, as getRouteLength() gives 0 without one and the retry would look
    // free. At length 3 with one bell, the bell is spent; at length 2, or with no bells, the retry
    // goes ahead at no cost.
    if (getRouteLength() >= cFreeRetryRoute && progress().getRetryBell() >= 1) {
        progress().useRetryBell();
        // Saved before the reload, so the spent bell is on record by the time the stage changes.
        progress().SaveData();
    }
    engine::Log::info("[World] retry of stage " + std::to_string(mCurrentStage) + ", " +
                      std::to_string(progress().getRetryBell()) + " bells left");
    mStageManager->retryStage(mCurrentStage);
}

void World::startReplaymode() {
    // The mode is switched on even if binding fails, so the users of mReplay test it first.
    if (!mReplay) bindReplay();
    mReplayMode = true;
}

void World::endReplaymode() {
    // The flag drops at once, while the move to the next stage follows after the wait.
    mReplayMode = false;
    (void)startSequence(seq_EndReplay(), "seq_EndReplay");
}

engine::Sequence World::seq_EndReplay() {
    // The destination is read after this wait, so a stage set meanwhile is honoured; without a
    // replay manager it is home.
    co_await engine::wait::seconds(cReplayEndWait);
    (void)startSequence(seq_EnterNextStage(mReplay ? mReplay->getNextStage() : cHomeStage), "seq_EnterNextStage");
}

void World::openHint(HintType kind) {
    // Binds the hint UI on first use, after which isTutorial() is true in any kind of stage.
    if (!mUIHint) bindUIHint();
    if (mUIHint) mUIHint->openHint(kind);
}

void World::hideKeepFinger() {
    // Unlike openHint, this does not create a hint UI: with none bound there is nothing to hide.
    if (mUIHint) mUIHint->hideKeepFinger();
}

void World::keepFingerAway(engine::Vector2 position) {
    if (mUIHint) mUIHint->keepFingerAway(position);
}

}  // namespace tw
