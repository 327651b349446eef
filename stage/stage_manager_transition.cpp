// The change of scene: mask, map or results, the start-stage pick, unload,
// load (from a bundle behind a gauge where the theme needs one), hints, the
// tap to start and the new scene's World started.
#include "stage/stage_manager.h"

#include "ball/rumblet.h"
#include "core/audio_manager.h"
#include "core/game_utility_scene.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_operation.h"
#include "online/bundles/bundle_manager.h"
#include "screens/hint_type.h"
#include "screens/ui_score_board.h"
#include "stage/stage_manager_warning.h"
#include "stage/sequence_data.h"
#include "ui/easing_functions.h"
#include "ui/ui_manager_2d.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace tw {
namespace {

constexpr float cHintGap = 0.1f;      // seconds after a hint closes
constexpr float cWalkSeconds = 2.0f;  // the marker walk
constexpr float cHopHeight = 20.0f;   // map units
constexpr float cFlagSeconds = 1.1f;
constexpr int cTutorialStart = 1001;

bool hintSeen(HintType hint) { return SequenceData::GetInstance().isProgress(hintProgressBit(hint)); }

// At most one first-time hint in a new scene; the stardrop's comes first.
std::optional<HintType> sceneHint(bool isGameOver, bool isHungry) {
    if (SequenceData::GetInstance().getStardrop() >= 1 && !hintSeen(HintType::Tutorial_Stardrop)) {
        return HintType::Tutorial_Stardrop;
    }
    if (isGameOver && isHungry && !hintSeen(HintType::Tutorial_GameOver)) return HintType::Tutorial_GameOver;
    return std::nullopt;
}

// The tutorial stages that bring in a new member.
std::optional<HintType> tutorialHint(const World& world) {
    // Stage 1005 or 1007 gives its hint as long as its progress bit is not set; any other stage,
    // or a World without sequence data, gives none.
    const SequenceData* seq = world.getSequenceData();
    if (!world.isTutorial() || !seq) return std::nullopt;
    for (const auto& [stage, hint] : {std::pair{1005, HintType::Tutorial_Usa}, std::pair{1007, HintType::Tutorial_Tora}}) {
        if (world.getStageID() == stage) {
            if (seq->isProgress(hintProgressBit(hint))) return std::nullopt;
            return hint;
        }
    }
    return std::nullopt;
}

// A plain pointer in the awaited lambda: GCC 12 frees a captured shared_ptr
// of a co_await temporary twice. Null: nothing to wait for.
engine::Sequence seq_WaitOperation(const engine::SceneOperation* operation) {
    if (!operation) co_return;
    co_await engine::wait::until([operation] { return operation->isDone(); });
}

}  // namespace

// Runs the whole change in a fixed order: mask, map or results, flag hint, start-stage choice,
// unload, load, hints, tap, start. nextStage may change twice on the way, through the player's
// choice and through the fallback to home, so later steps must read it anew.
engine::Sequence StageManager::seq_enterScene(int nextStage, int lastStage, bool isGameOver, bool isHungry) {
    // Settled before the map is shown, because the marker walk started there waits until the flag
    // hint is done.
    mIsFlagHintPending = lastStage == cHomeStage && !hintSeen(HintType::Tutorial_Flag) && (*mFlaggedStages)[1] &&
                         (nextStage == cPortalStage || nextStage == cPortalStageIsle);
    mIsSelecting = false;
    // Lets update() run; without it mInput would not be refreshed from there and the waits for a
    // tap below would have nothing to react to.
    mIsLoading = true;
    mIsDragged = false;
    // The map is left out on the way to stage 1001, after giving up, and when a run ended in an
    // event stage, 200 to 209. The same value later decides on the tap to start and on hiding the
    // map.
    const bool showMap = nextStage != cTutorialStart && !SequenceData::GetInstance().isGiveup() &&
                         !(isGameOver && IsEventStage(lastStage));
    engine::Log::info(engine::format("[StageManager] leaving {0} for {1}", lastStage, nextStage));
    startBGMask();
    co_await engine::wait::seconds(cEnterWait);
    if (showMap) co_await seq_ShowMapOrResults(isGameOver);

    // Numbers out of range are replaced, by 2 for the stage to enter and by 1 for the one to
    // leave: a nextStage of -5 becomes 2. Home is exempt because 9999 is a valid target.
    if (nextStage != cHomeStage && (nextStage >= cDebugStage || nextStage < 0)) nextStage = 2;
    if (lastStage != cHomeStage && (lastStage >= cDebugStage || lastStage < cPrologue)) lastStage = 1;
    // Must come before the unload: the hint is opened by the World of the scene being left.
    if (mIsFlagHintPending) co_await seq_FlagHint();
    if (Rumblet* ball = GameUtility::findComponent<Rumblet>(sceneObject().manager(), "Pip")) ball->destroy();
    if (lastStage == cHomeStage) {
        // Stays -1 when there was nothing to choose, and nextStage then stands.
        int picked = -1;
        co_await seq_SelectStartStage(nextStage, picked);
        if (picked >= 0) nextStage = picked;
    }

    if (mLoadingRibbon) mLoadingRibbon->setActive(true);
    co_await engine::wait::frame();
    // The old scene goes before the new one comes, so that the World looked up further down
    // belongs to the new scene.
    co_await seq_unloadScene(lastStage);
    bool loaded = false;
    co_await seq_loadOrGoHome(nextStage, loaded, "seq_enterScene");
    if (mLoadingRibbon) mLoadingRibbon->setActive(false);
    // Home could not be loaded either, so there is no World to start; the mask is still lifted and
    // the input polling stopped.
    if (!loaded) {
        endTransition();
        co_return;
    }

    co_await seq_SceneHints(isGameOver, isHungry);
    // A player who went through the start-stage choice is not asked for another tap, nor is one
    // whose run has just ended.
    if (showMap && !mIsSelecting && !isGameOver) {
        engine::Log::info("[StageManager] tap to start");
        co_await engine::wait::until([this] {
            // A flick or a touch with a second finger is for moving or zooming the map and does
            // not start the stage.
            return (mInput->isReleased() && !mInput->isFlicked() && !mInput->getSecondTouchFlag()) ||
                   TouchInput::IsBackKey();
        });
        // Ends the walk in seq_ShowStageEnter, which runs beside this sequence and checks the flag
        // every frame.
        mIsMarkerMoving = false;
    }
    // Held as a Ref because frames pass before it is used; it is tested again after the hint in
    // case the World has gone meanwhile.
    engine::Ref<World> world = findWorld();
    co_await engine::wait::frame();
    if (world) co_await seq_TutorialHint(*world);
    if (mLoadingRibbon) mLoadingRibbon->setActive(true);
    co_await engine::wait::frame();

    if (world) {
        world->startStage();
        engine::Log::info(engine::format("[StageManager] stage {0} started", world->getStageID()));
    } else {
        engine::Log::error("[StageManager] " + getStageSceneName(nextStage) + " has no _World to start");
    }
    // The ended run's route is dropped after the results were shown, and the save follows at once
    // so that the next session does not take it up again.
    if (isGameOver) {
        if (UIManager2D* hud = world ? world->getUI2D() : nullptr) hud->resetGameOver();
        resetCurrentRoute();
        resetAllHighlight();
        SequenceData& seq = SequenceData::GetInstance();
        seq.setUsedHowHelp(false);
        storeRecord();
        seq.SaveData();
    }
    if (showMap) setMapVisible(false);
    endTransition();
}

// Both ways out of seq_enterScene pass here. Clearing mIsLoading stops update(), so nothing that
// waits for mInput or for the map to move may come after it.
void StageManager::endTransition() {
    endBGMask();
    if (mLoadingRibbon) mLoadingRibbon->setActive(false);
    mIsLoading = false;
}

engine::Sequence StageManager::seq_ShowMapOrResults(bool isGameOver) {
    // After a game over the marker is put at home, slot 0 to slot 0, and the sequence waits until
    // the board is closed or destroyed. Otherwise the route is drawn. The map is made visible
    // last, when its icons and routes are set.
    if (isGameOver) {
        (void)startSequence(seq_ShowStageEnter(0, 0), "seq_ShowStageEnter");
        if (mScoreBoard) {
            mScoreBoard->showScoreBoard(mInput.get(), SequenceData::GetInstance(), *this, false);
            co_await engine::wait::until([this] { return !mScoreBoard || !mScoreBoard->isBoardOpen(); });
        } else {
            engine::Log::warning("[StageManager] no ScoreBoard for the results");
        }
        co_await engine::wait::frame();
    } else {
        highlightCurrentRoute();
        co_await engine::wait::frame();
    }
    setMapVisible(true);
}

engine::Sequence StageManager::seq_FlagHint() {
    if (engine::Ref<World> world = findWorld()) {
        world->openHint(HintType::Tutorial_Flag);
        co_await seq_WaitHint(*world);
    }
    // Cleared even when no World was found to show the hint; the marker walk would otherwise be
    // held back.
    mIsFlagHintPending = false;
    co_await engine::wait::seconds(cHintGap);
}

engine::Sequence StageManager::seq_SceneHints(bool isGameOver, bool isHungry) {
    engine::Ref<World> world = findWorld();
    if (!world) co_return;
    const std::optional<HintType> hint = sceneHint(isGameOver, isHungry);
    if (!hint) co_return;
    world->openHint(*hint);
    co_await seq_WaitHint(*world);
    co_await engine::wait::seconds(cHintGap);
}

// Runs after the tap and before startStage, so the stage does not start while the hint is open.
engine::Sequence StageManager::seq_TutorialHint(World& world) {
    const std::optional<HintType> hint = tutorialHint(world);
    if (!hint) co_return;
    world.openHint(*hint);
    co_await seq_WaitHint(world);
}

// The hint ends with its World too.
engine::Sequence StageManager::seq_WaitHint(World& world) {
    // The Ref turns null when the World is destroyed during the wait, where the plain reference
    // would dangle.
    const engine::Ref<World> hub(&world);
    co_await engine::wait::until([hub] { return !hub || !hub->isInHint(); });
}

// Started beside the caller and not awaited, so the walk goes on while scenes are unloaded and
// loaded.
engine::Sequence StageManager::seq_ShowStageEnter(int fromSlot, int toSlot) {
    const UIElement* from = icon(fromSlot);
    const UIElement* to = icon(toSlot);
    if (!from || !to) {
        warnStageManager("seq_ShowStageEnter", engine::format("Invalid Stage{0}, {1}", fromSlot, toSlot));
        co_return;
    }
    // The map moves against the icon to bring it to the centre: an icon at (300, 50) needs the map
    // at (-300, -50). The marker's position is therefore the negated map position plus the offset.
    const engine::Vector3 start(-from->getAnchoredPos(), 0.0f);
    const engine::Vector3 goal(-to->getAnchoredPos(), 0.0f);
    // Keeps the marker 80 units to the left of the icon; y is filled in by the hops below.
    engine::Vector3 offset(-80.0f, 0.0f, 0.0f);
    mIsMarkerMoving = true;
    mMapPos = start * mMapZoom;
    if (mMapRoot) mMapRoot->transform().setLocalPosition(mMapPos);
    mMarker->setPos(engine::Vector2(-mMapPos + offset));
    co_await engine::wait::until([this] { return isFlagHintDone(); });
    float t = 0.0f;
    while (mIsMarkerMoving) {
        t += engine::Time::deltaTime();
        // Half the time is the progress, so it reaches 1 at cWalkSeconds: 1 s gives 0.5, 2 s gives
        // 1. Changing one of the two means changing the other.
        const engine::Vector3 pos = EasingFunctions::easeOutQuad(start, goal, t * 0.5f);
        // Once the player has dragged, the map is theirs, and the marker alone goes on.
        if (!mIsDragged) mMapPos = pos;
        // The absolute sine gives two hops a second: 20 units up at t = 0.25, back on the ground
        // at 0.5.
        offset.y = std::abs(std::sin(t * 2.0f * std::numbers::pi_v<float>) * cHopHeight);
        mMarker->setPos(engine::Vector2(-pos + offset));
        co_await engine::wait::frame();
        if (t >= cWalkSeconds) break;
    }
}

// Changes the picture alone: after the animation the icon's flag is shown, but mFlaggedStages is
// not touched, and the next resetAllHighlight sets the flag from there.
engine::Sequence StageManager::seq_plantFlag(int stage) {
    UIElement* stageIcon = icon(stage);
    mFlagAnimation->setActive(true);
    if (stageIcon) mFlagAnimation->setPos(stageIcon->getAnchoredPos());
    mFlagAnimation->playController(0, false);
    co_await engine::wait::seconds(cFlagSeconds);
    mFlagAnimation->setActive(false);
    if (stageIcon && stageIcon->mChild) stageIcon->mChild->setActive(true);
}

engine::Sequence StageManager::seq_loadScene(int stage, bool& loaded) {
    const std::string name = getStageSceneName(stage);
    const StageTheme theme = GetStageTheme(stage);
    engine::SceneManager& scenes = sceneObject().manager();
    if (IsNeedBundleLoad(theme)) {
        co_await seq_loadFromBundle(stage, name, loaded);
        co_return;
    }
    const std::shared_ptr<engine::SceneOperation> load = scenes.loadSceneAsync(name, engine::LoadMode::Additive);
    co_await seq_WaitOperation(load.get());
    // The wait ends at once for a null operation, so success is judged by whether the scene can be
    // found. Callers learn it through loaded.
    engine::Scene* scene = scenes.getSceneByName(name);
    loaded = scene != nullptr;
    if (scene) scenes.setActiveScene(*scene);
}

// The name is a reference into the frame of seq_loadScene, which stays alive because it awaits
// this sequence; a caller that did not wait would leave it dangling.
engine::Sequence StageManager::seq_loadFromBundle(int stage, const std::string& name, bool& loaded) {
    const BundleID bundle = Theme2BundleID(GetStageTheme(stage));
    BundleManager& bundles = BundleManager::GetInstance();
    const std::shared_ptr<const BundleLoadRecord> record = bundles.LoadAsset(bundle);
    // The loop ends when the record is finished, which does not yet mean success; isSucceed is
    // asked afterwards. The size is shown in whole KB: 2097152 bytes give 2048.
    while (!record->isLoaded()) {
        showDownloadProgress(record->progress, record->contentSize / 1024);
        co_await engine::wait::frame();
    }
    hideDownloadProgress();
    engine::SceneManager& scenes = sceneObject().manager();
    if (!record->isSucceed()) {
        warnStageManager("seq_loadScene", "bundle " + BundleManager::getBundleName(bundle) + " did not load");
    }
    // A bundle held from before serves too; without one the installed scene, if any.
    const std::shared_ptr<engine::SceneOperation> load =
        bundles.isHeld(bundle) ? bundles.loadScene(bundle, name) : scenes.loadSceneAsync(name, engine::LoadMode::Additive);
    co_await seq_WaitOperation(load.get());
    // Given back after the wait, since the scene may still be read from the bundle until the
    // operation is done.
    BundleManager::GetInstance().UnloadAsset(bundle);
    engine::Scene* scene = scenes.getSceneByName(name);
    loaded = scene != nullptr;
    if (scene) scenes.setActiveScene(*scene);
}

// stage is changed for the caller too: if 70 does not load, it becomes 9999 and home is tried.
// When home itself fails there is no second try, and loaded stays false.
engine::Sequence StageManager::seq_loadOrGoHome(int& stage, bool& loaded, const char* method) {
    co_await seq_loadScene(stage, loaded);
    if (loaded) co_return;
    warnStageManager("seq_loadScene", getStageSceneName(stage) + " did not load");
    if (stage != cHomeStage) {
        stage = cHomeStage;
        engine::Log::info("[StageManager] home instead");
        co_await seq_loadScene(stage, loaded);
    }
    if (!loaded) engine::Log::error(std::string("[StageManager] ") + method + ": no scene to go on in");
}

engine::Sequence StageManager::seq_unloadScene(int stage) {
    const std::shared_ptr<engine::SceneOperation> unload =
        sceneObject().manager().unloadSceneAsync(getStageSceneName(stage));
    // Nothing to unload is no reason to stop; the change goes on with the load.
    if (!unload) {
        warnStageManager("seq_enterScene", "LastStage is Invalid. " + std::to_string(stage));
        co_return;
    }
    co_await seq_WaitOperation(unload.get());
    co_await engine::wait::frame();
}

// Works without mask, map or tap. stage is this sequence's own copy, which seq_loadOrGoHome may
// turn into home, so the World started at the end can be that of home.
engine::Sequence StageManager::seq_retryStage(int stage) {
    co_await seq_unloadScene(stage);
    bool loaded = false;
    co_await seq_loadOrGoHome(stage, loaded, "seq_retryStage");
    if (!loaded) co_return;
    co_await engine::wait::frame();
    World* world = findWorld();
    if (!world) {
        engine::Log::error("[StageManager] " + getStageSceneName(stage) + " has no _World to start again");
        co_return;
    }
    if (AudioManager* audio = world->getAudio()) audio->stopBGM();
    world->startStage();
    if (SequenceData* seq = world->getSequenceData()) {
        // The HUD is adjusted after the stamina is put back, so the fruit shows the restored
        // value.
        seq->restartStamina();
        if (UIManager2D* hud = world->getUI2D()) hud->adjustFruit(seq->getStamina(), seq->getStaminaFruitsArray());
    }
}

}  // namespace tw
