// Leaving home with flags on the map: the player picks a flagged stage (or
// home) and confirms it in the mini window.
#include "stage/stage_manager.h"

#include "core/game_utility_scene.h"
#include "core/touch_input.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "ui/ui_manager_window.h"

namespace tw {
namespace {

constexpr int cAskStage = 44;  // both with "#STAGEID#"
constexpr int cAskHome = 46;
constexpr int cAnswerNo = 42;
constexpr int cAnswerYes = 41;
constexpr int cRefusal = 0;
constexpr float cAnswerWait = 0.3f;  // seconds

// A portal stage can be left for only when it carries a flag itself.
bool isPortal(int stage) {
    return stage == StageManager::cPortalStage || stage == StageManager::cPortalStageIsle ||
           stage == StageManager::cHalloweenStage || stage == StageManager::cSnowlandStage;
}

}  // namespace

// The result is written to picked only after a yes; on the early returns it keeps the caller's
// value, by which seq_enterScene knows to stay with nextStage. The variable has to outlive the
// sequence, since it is held by reference across the waits.
engine::Sequence StageManager::seq_SelectStartStage(int nextStage, int& picked) {
    // Tested before beginSelection, which would reset the route and the highlights.
    if (isPortal(nextStage) && !(*mFlaggedStages)[std::size_t(nextStage)]) co_return;
    if (!beginSelection()) co_return;
    const engine::Ref<UIManagerWindow> window =
        GameUtility::findComponent<UIManagerWindow>(sceneObject().manager(), "UIRootWindow");
    if (!window) {
        engine::Log::warning("[StageManager] no UIRootWindow to confirm a start stage: going on to " +
                             std::to_string(nextStage));
        co_return;
    }
    int chosen = -1;
    while (chosen < 0) {
        co_await engine::wait::until(
            [this] { return (mInput->isReleased() && !mInput->isFlicked()) || TouchInput::IsBackKey(); });
        // updateSelection answers the back key by selecting home; the extra frame gives it time to
        // do so before mSelectedStage is read.
        if (TouchInput::IsBackKey()) co_await engine::wait::frame();
        const int p = mSelectedStage;
        if (p < 0) continue;
        // Event stages go with the Halloween portal and the others with the rest: picking 205 on
        // the way to an ordinary stage compares true with false and is refused. Home passes in
        // both cases.
        if (p != cHomeStage && IsEventStage(p) != (nextStage == cHalloweenStage)) {
            engine::Log::info(engine::format("[StageManager] stage {0} cannot be picked from here", p));
            playSE(SoundEffect::Beep);
            mSelectedStage = -1;
            continue;
        }
        if (!window) co_return;
        chosen = p;
        // Set before the window opens because its text contains the placeholder; stage 7 is shown
        // as "07".
        UIMessages::setValue("STAGEID", engine::format("{0:00}", p));
        engine::Log::info(engine::format("[StageManager] stage {0} picked", p));
        window->invokeChoise(p == cHomeStage ? cAskHome : cAskStage, cAnswerNo, cAnswerYes, true);
        // The wait also ends if the window is destroyed, which the next test takes as a refusal.
        co_await engine::wait::whilst([window] { return window && window->isMiniActive(); });
        // Until here the pick kept presses from choosing another icon behind the window. Cleared,
        // it lets the player choose again after a no.
        mSelectedStage = -1;
        if (!window || window->getMiniAnswerNum() == cRefusal) chosen = -1;
        engine::Log::info(std::string("[StageManager] answer: ") + (chosen < 0 ? "no" : "yes"));
        co_await engine::wait::seconds(cAnswerWait);
    }
    picked = chosen;
    // beginSelection has reset the route, so the confirmed start is added before the record is
    // stored and saved.
    addRoute(chosen);
    storeRecord();
    SequenceData::GetInstance().SaveData();
    mSelectStartStage->setActive(false);
}

}  // namespace tw
