// The hub's way out: the question, then a fresh run that the stage manager
// carries into the stage, or the ball back at the centre.
#include "ball/rumblet.h"
#include "core/world.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "home/home_stage.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "stage/stage_manager.h"
#include "ui/ui_manager_2d.h"
#include "ui/ui_manager_window.h"

#include <string>

namespace tw {
namespace {

constexpr std::int32_t cStageQuestion = 40;
constexpr std::int32_t cEventStageQuestion = 47;
constexpr std::int32_t cStayLabel = 42;  // the first, smaller button; the back key answers it too
constexpr std::int32_t cGoLabel = 41;

}  // namespace

// The ball is frozen and the area marked before the question comes up. Here only stayHome lifts
// the freeze again.
void HomeStage::enterNextAdventure(Rumblet& ball, int stage) {
    ball.setFreeze(true);
    mCurrentArea = HomeAreaKind::Route;
    engine::Log::info("[HomeStage] next adventure " + std::to_string(stage) + " asked");
    (void)startSequence(seq_EnterNextAdventure(ball, stage), "seq_EnterNextAdventure");
}

engine::Sequence HomeStage::seq_EnterNextAdventure(Rumblet& ball, int stage) {
    // Kept as a Ref because the ball may go away while the question is up; stayHome copes with a
    // null ball.
    engine::Ref<Rumblet> held = &ball;
    if (!mUiWindow) {
        engine::Log::warning("[HomeStage] no UIRootWindow to ask on; the ball stays home");
        stayHome(held.get());
        co_return;
    }
    // Set before the window opens, so the value is in place when the question is shown.
    UIMessages::setValue("STAGEID", engine::format("{0:00}", stage));
    mUiWindow->invokeChoise(StageManager::IsEventStage(stage) ? cEventStageQuestion : cStageQuestion, cStayLabel,
                            cGoLabel, true);
    // A window that vanishes also ends the wait. The answer then counts as 0, which is a no like
    // the stay button.
    co_await engine::wait::whilst([this] { return mUiWindow && mUiWindow->isMiniActive(); });
    const std::int32_t answer = mUiWindow ? mUiWindow->getMiniAnswerNum() : 0;
    engine::Log::info("[HomeStage] answer " + std::to_string(answer));
    // Below 0 the window had no choice to show: nobody said yes.
    if (answer <= 0 || !mWorld) {
        engine::Log::info("[HomeStage] the ball stays home");
        stayHome(held.get());
        co_return;
    }
    SequenceData& data = SequenceData::GetInstance();
    // Nothing of the run is touched until the answer is yes, so staying home keeps the score as it
    // was.
    data.resetScore();
    if (UIManager2D* ui = mWorld->getUI2D()) ui->adjustFruit(data.getStamina(), data.getStaminaFruitsArray());
    mWorld->stopBGM();
    co_await mWorld->seq_EnsureStageManager();
    // Read again through mWorld, because the world may have gone while the stage manager was being
    // set up.
    StageManager* manager = mWorld ? mWorld->getStageManager() : nullptr;
    if (!manager) {
        stayHome(held.get());
        co_return;
    }
    engine::Log::info("[HomeStage] off to stage " + std::to_string(stage));
    // The old route and highlights are cleared before the stage is entered, so the new run does
    // not start with them.
    manager->resetCurrentRoute();
    manager->resetAllHighlight();
    manager->enterNextStage(stage, StageManager::cHomeStage, false, false);
    mCurrentArea = HomeAreaKind::Invalid;
}

// The shared way back for a missing window, a no and a missing stage manager. World and ball are
// checked apart, so losing one does not stop the rest.
void HomeStage::stayHome(Rumblet* ball) {
    if (mWorld) {
        if (UIManager2D* ui = mWorld->getUI2D()) ui->setForbiddenMenuOpen();
    }
    if (ball) {
        ball->setFreeze(false);
        ball->setPosRot(mCenterPos, engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
        // Comes after setPosRot, so that sinking and camera are worked out from the centre and not
        // from where the ball was stopped.
        ball->resolveSink();
        ball->updateCamera();
    }
    mCurrentArea = HomeAreaKind::Invalid;
}

}  // namespace tw
