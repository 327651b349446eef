/*
 * Freezes the game, hides the HUD and hands each frame to the snapshot window until its update
 * returns false. Whatever was hidden is then put back according to where the game stands at that
 * moment: home or stage, ball idle or shooting. The world, the window and the ball are looked up
 * again after the loop, since any of them may have gone while it waited.
 */
#include "ui/ui_manager_2d.h"

#include "ball/rumblet.h"
#include "core/game_utility_scene.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/sequence/wait.h"
#include "home/home_stage.h"
#include "screens/ui_manager_ch.h"
#include "screens/ui_snapshot.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"

// The snapshot mode: game time stops, the HUD clears and the snapshot window
// runs once a frame until the player leaves it.
namespace tw {
namespace {

constexpr std::uint64_t cSnapshotTakenBit = 0x2000000;

}  // namespace

engine::Sequence UIManager2D::seq_Snapshot() {
    // Created on first use and kept in mSnapshot, so later snapshots reuse the same window.
    if (!mSnapshot && pfSnapshot) {
        mSnapshot = GameUtility::findOrCreate<UISnapshot>(sceneObject().manager(), "SnapshotObj", *pfSnapshot, true);
    }
    World* world = mWorld.get();
    // Returns before the state or the time scale is touched, so there is nothing to undo.
    if (!mSnapshot || !world) {
        engine::Log::warning("[UIManager2D] seq_Snapshot: no snapshot window (pfSnapshot); the game goes on");
        co_return;
    }
    changeState(UIState::Snap);
    // The loop below waits by frames rather than game seconds, so it keeps running at scale 0.
    engine::Time::setTimeScale(0.0f);
    engine::Log::info("[UIManager2D] snapshot open (time scale 0)");
    if (UIButtonEX* snap = mButtonSnap.get()) snap->setActive(false);
    if (UIManagerCH* ch = world->getUICH()) {
        ch->hideSkillUI();
        ch->clearArrows();
    }
    setLivesVisible(false);
    for (UIButtonEX* button : {mButtonChange.get(), mButtonRotate.get(), mButtonMove.get()}) {
        if (button) button->setActive(false);
    }
    if (HomeStage* home = world->isHome() ? world->getHomeStage() : nullptr) {
        home->setStardustVisible(false);
        home->hideShopButtonBase();
        home->setAreaVisible(false);
    }
    hideSkillInGame();
    // Comes before the update loop, which tests both the window and the world ahead of every
    // update.
    mSnapshot->invoke(*world);

    while (mSnapshot && mWorld && mSnapshot->update(*mWorld)) co_await engine::wait::frame();

    // The pointer taken at the start may be stale after the waits. If it is null, the steps below
    // skip the world but still restore the buttons and the time scale.
    world = mWorld.get();
    if (!world) engine::Log::warning("[UIManager2D] seq_Snapshot: the World is gone; the HUD returns alone");
    if (UISnapshot* snapshot = mSnapshot.get(); snapshot && world) snapshot->finish(*world);
    const Rumblet* ball = world ? world->getRumblet() : nullptr;
    if (HomeStage* home = world && world->isHome() ? world->getHomeStage() : nullptr) {
        home->setStardustVisible(true);
        if (ball && ball->isCharaState(CharaState::Idle)) home->showShopButtonBase();
        home->setAreaVisible(true);
    } else {
        // The lives panel returns only outside home; it also returns when the world is gone,
        // because no home can be found then.
        setLivesVisible(true);
    }
    // hideSkillInGame ran on opening, so a ball still shooting with its skill unused needs the
    // panel checked again.
    if (Rumblet* now = world ? world->getRumblet() : nullptr; now && now->isCharaState(CharaState::Shoot) && !now->isSkillDone()) {
        now->checkShowSkillInGame();
    }
    for (UIButtonEX* button : {mButtonChange.get(), mButtonRotate.get(), mButtonMove.get(), mButtonSnap.get()}) {
        if (button) button->setActive(true);
    }
    if (UIButtonEX* snap = mButtonSnap.get()) snap->disablePress();
    // Exactly 1: a slow motion running before the snapshot is not resumed.
    engine::Time::setTimeScale(1.0f);
    engine::Log::info("[UIManager2D] snapshot closed (time scale 1)");
    changeState(UIState::Idle);
    // Runs last, after time and state are back to normal, and is skipped when the world or its
    // data is missing.
    if (SequenceData* data = world ? world->getSequenceData() : nullptr) data->checkAndSaveProgress(cSnapshotTakenBit);
}

}  // namespace tw
