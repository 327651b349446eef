/*
 * Suspends play while another screen has the stage, then puts the controls back according to what
 * is left afterwards. Both sequences follow the same path: open the screen, check that it really
 * opened, wait until it closes, then look up the World and the ball again. That second lookup
 * matters because either may have been replaced or lost during the wait. seq_GiveUp does not
 * freeze the ball itself; it takes over a ball and buttons that seq_Menu has already put away.
 */
#include "ui/ui_manager_2d.h"

#include "ball/rumblet.h"
#include "ball/rumblet_manager.h"
#include "engine/base/log.h"
#include "engine/sequence/wait.h"
#include "screens/ui_chara_select.h"
#include "screens/ui_manager_ch.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_manager_window.h"

#include <string>

// Handing the stage to another screen and settling it afterwards: the
// character select, and the give-up question of the game menu.
namespace tw {
namespace {

constexpr std::int32_t cGiveUpQuestion = 45;
constexpr std::int32_t cKeepPlaying = 42;
constexpr std::int32_t cGiveUp = 41;

std::string nameOf(const Rumblet& ball) { return RumbletManager::GetCharaName(ball.getRumbletID()); }

}  // namespace

engine::Sequence UIManager2D::seq_ChangeChara() {
    changeState(UIState::Menu);
    Rumblet* ball = currentBall("seq_ChangeChara");
    UICharaSelect* select = mCharaSelect.get();
    if (!ball || !select) {
        if (ball) engine::Log::warning("[UIManager2D] seq_ChangeChara: no character select panel; nothing opens");
        changeState(UIState::Idle);
        co_return;
    }
    // Copied as text now, because the ball it names may no longer exist when the change is logged.
    const std::string before = nameOf(*ball);
    ball->setFreeze(true);
    mChangeIcon->setActive(false);
    if (UIManagerCH* ch = mWorld->getUICH()) ch->hideSkillUI();
    select->invoke();
    // Checked before the wait, which would otherwise end at once and look like a finished
    // selection. The side buttons are still in place here, so only the icon, the ball and the
    // state need undoing.
    if (!select->isActive()) {
        engine::Log::warning("[UIManager2D] seq_ChangeChara: the character select did not open; the ball goes on");
        mChangeIcon->setActive(true);
        ball->setFreeze(false);
        changeState(UIState::Idle);
        co_return;
    }
    hideAllButtons();
    co_await engine::wait::whilst([this] { return isCharaSelectActive(); });
    co_await engine::wait::frame();

    // Nothing read before the wait is used from here on except the copied name; the World and the
    // ball are both fetched anew.
    World* world = mWorld.get();
    if (world) world->rebindPip(nullptr);
    mChangeIcon->setActive(true);
    Rumblet* now = world ? world->getRumblet() : nullptr;
    if (now) {
        adjustRumbletButton();
        now->setFreeze(false);
        engine::Log::info("[UIManager2D] character " + before + " -> " + nameOf(*now));
    } else {
        engine::Log::warning("[UIManager2D] seq_ChangeChara: no ball after the panel closed; none to unfreeze");
    }
    // Reached with or without a ball, so the HUD does not stay locked in the Menu state.
    changeState(UIState::Idle);
}

engine::Sequence UIManager2D::seq_GiveUp() {
    World* world = mWorld.get();
    UIManagerWindow* window = world ? world->getUIWindow() : nullptr;
    if (window) window->invokeChoise(cGiveUpQuestion, cKeepPlaying, cGiveUp, false);
    if (!window || !window->isMiniActive()) {
        engine::Log::warning("[UIManager2D] seq_GiveUp: no mini window to ask in; the stage goes on");
    } else {
        engine::Log::info("[UIManager2D] give up asked");
        co_await engine::wait::whilst([this] { return isMiniWindowActive(); });
    }
    world = mWorld.get();
    window = world ? world->getUIWindow() : nullptr;
    Rumblet* ball = currentBall("seq_GiveUp");
    SequenceData* data = world ? world->getSequenceData() : nullptr;
    // Only answer 1 gives up, and only while the window, the data and the ball are all there.
    // Every other outcome falls through to resuming the stage.
    if (window && window->getMiniAnswerNum() == 1 && data && ball) {
        engine::Log::info("[UIManager2D] given up");
        data->useAllStamina();
        data->setGiveup();
        data->setUsedHowHelp(true);
        // Empties the fruit display to match the stamina just used up. This path returns without
        // unfreezing the ball or showing the buttons.
        layoutFruits(0);
        ball->standup();
        co_return;
    }
    engine::Log::info("[UIManager2D] give up declined");
    // Undoes what seq_Menu did on opening: the disabled menu button, the hidden side buttons and
    // the frozen ball. closeMenu skips these steps when giving up was chosen.
    if (UIButtonEX* menu = mButtonMenu.get()) menu->setActive(true);
    // As the menu's own resume does: the side buttons come back with the ball.
    switchButtonsToThree();
    if (ball) ball->setFreeze(false);
}

}  // namespace tw
