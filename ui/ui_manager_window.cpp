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

}  // namespace tw
