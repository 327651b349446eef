#include "ui/ui_manager_window.h"

#include "core/game_utility_scene.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "stage/sequence_data.h"

namespace tw {

void UIManagerWindow::rebindWorld(World* world) { mWorld = world; }

bool UIManagerWindow::isClosingInput() {
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        if (engine::Input::touch(i).phase == engine::TouchPhase::Began) return true;
    }
    return TouchInput::IsBackKey();
}

void UIManagerWindow::awake() { mWorld = GameUtility::findComponent<World>(sceneObject().manager(), "_World"); }

void UIManagerWindow::onDisable() {
    mMiniActive = false;
    mMemberLevelActive = false;
    mHowHelpActive = false;
    mRouletteActive = false;
}

void UIManagerWindow::setStageScore() {
    const SequenceData* progress = mWorld ? mWorld->getSequenceData() : nullptr;
    openMini("stage score", progress ? progress->getScore() : 0);
}

void UIManagerWindow::setGameScore() {
    const SequenceData* progress = mWorld ? mWorld->getSequenceData() : nullptr;
    openMini("game score", progress ? progress->getGameScore() : 0);
}

void UIManagerWindow::openMini(const std::string& what, int score) {
    if (mMiniActive) return;
    (void)startSequence(seq_Window(mMiniActive, what + " " + std::to_string(score)), "seq_Window");
}

void UIManagerWindow::invokeMemberLevel(World* world) {
    if (world) mWorld = world;
    if (mMemberLevelActive) return;
    (void)startSequence(seq_Window(mMemberLevelActive, "member levels"), "seq_Window");
}

// `open` is a member of this component, which outlives the sequence.
engine::Sequence UIManagerWindow::seq_Window(bool& open, std::string what) {
    open = true;
    engine::Log::info("[UIManagerWindow] " + what + " shown");
    co_await engine::wait::until([] { return isClosingInput(); });
    open = false;
    engine::Log::info("[UIManagerWindow] " + what + " closed");
}

void UIManagerWindow::invokeHowHelp(bool) {
    if (mHowHelpActive) return;
    (void)startSequence(seq_HowHelp(), "seq_HowHelp");
}

engine::Sequence UIManagerWindow::seq_HowHelp() {
    constexpr float cCloseWait = 0.2f;
    mHowHelpActive = true;
    engine::Log::info("[UIManagerWindow] HowHelp shown");
    co_await engine::wait::until([this] {
        mHowAnswer = UIHowHelp::readAnswer();
        return mHowAnswer != UIHowHelp::cNoAnswer;
    });
    engine::Log::info("[UIManagerWindow] HowHelp answered " + std::to_string(mHowAnswer));
    co_await engine::wait::seconds(cCloseWait);
    mHowHelpActive = false;
}

void UIManagerWindow::invokeRoulette() {
    if (mRouletteActive) return;
    (void)startSequence(seq_Roulette(), "seq_Roulette");
}

engine::Sequence UIManagerWindow::seq_Roulette() {
    constexpr float cSlowDown = 1.0f;  // seconds from the tap to the stop and close
    mRouletteActive = true;
    engine::Log::info("[UIManagerWindow] roulette spins");
    co_await engine::wait::until([] { return isClosingInput(); });
    co_await engine::wait::seconds(cSlowDown);
    mRouletteResult = mHowHelp.getRouletteStop();
    engine::Log::info("[UIManagerWindow] roulette stopped on " + std::to_string(mRouletteResult));
    mRouletteActive = false;
}

}  // namespace tw
