#include "home/home_stage.h"

#include "ball/rumblet.h"
#include "core/sound_effect.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/wait.h"
#include "home/home_utility.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_manager_2d.h"

#include <string>

namespace tw {
namespace {

constexpr float cOpenWait = 0.5f;     // seconds before the board reads its buttons
constexpr float cArticleWait = 0.2f;  // seconds from a news button to its article

void show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

engine::Sequence HomeStage::seq_ShowNotice(bool keepFreeze) {
    if (!mNoticeRoot) {
        engine::Log::warning("[HomeStage] no news board in the scene: the notice is skipped");
        co_return;
    }
    // The ball is taken afresh each time: the circle may have replaced it.
    auto freezeBall = [this](bool frozen) {
        if (Rumblet* ball = mWorld ? mWorld->getRumblet() : nullptr) ball->setFreeze(frozen);
    };
    auto playSE = [this](SoundEffect se) {
        playSound(se);
    };
    if (!keepFreeze) freezeBall(true);
    // An idle HUD is held while the board is up, or a tap meant for the board
    // would also start a camera mode or the snapshot under it.
    UIManager2D* hud = ui2D();
    const bool holdsHud = hud && hud->isState(UIState::Idle);
    if (holdsHud) hud->changeState(UIState::Shop);
    show(mNoticeRoot, true);
    show(mNoticeHeadline, true);
    playSE(SoundEffect::NextMenu);
    engine::Log::info("[HomeStage] news board opened");
    co_await engine::wait::seconds(cOpenWait);
    while (true) {
        bool articleClosed = false;
        for (std::size_t i = 0; i < mNewsButtons.size(); ++i) {
            if (!HomeUtility::isPressed(mNewsButtons[i])) continue;
            mNewsButtons[i]->disablePress();
            playSE(SoundEffect::Select);
            co_await engine::wait::seconds(cArticleWait);
            show(mNoticeHeadline, false);
            show(mNoticeArticles[i], true);
            playSE(SoundEffect::NextMenu);
            engine::Log::info("[HomeStage] news article " + std::to_string(i) + " opened");
            co_await engine::wait::until([this] { return isTapped(); });
            show(mNoticeArticles[i], false);
            show(mNoticeHeadline, true);
            playSE(SoundEffect::Cancel);
            articleClosed = true;
        }
        const bool tapped = isTapped() && !articleClosed;
        if (tapped || HomeUtility::isPressed(mNoticeCancelButton) || TouchInput::IsBackKey()) break;
        co_await engine::wait::frame();
    }
    playSE(SoundEffect::Cancel);
    show(mNoticeHeadline, false);
    show(mNoticeRoot, false);
    if (UIManager2D* ui = ui2D()) {
        ui->setForbiddenMenuOpen();
        if (holdsHud && ui->isState(UIState::Shop)) {
            // The finger that closed the board may still be on a HUD button.
            ui->disablePresses();
            ui->changeState(UIState::Idle);
        }
    }
    if (!keepFreeze) freezeBall(false);
    engine::Log::info("[HomeStage] news board closed");
    co_await engine::wait::frame();
}

}  // namespace tw
