#include "screens/ui_manager_hint.h"

#include "ball/rumblet.h"
#include "core/game_utility_scene.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "stage/sequence_data.h"
#include "ui/ui_manager_window.h"

#include <string>

namespace tw {

void UIManagerHint::rebindWorld(World* world) { mWorld = world; }

void UIManagerHint::awake() {
    const engine::SceneManager& scenes = sceneObject().manager();
    mWorld = GameUtility::findComponent<World>(scenes, "_World");
    mWindow = GameUtility::findComponent<UIManagerWindow>(scenes, "UIRootWindow");
}

void UIManagerHint::openHint(HintType kind) {
    if (hintProgressBit(kind) == 0) return;
    if (mInHint) {
        engine::Log::warning("[UIManagerHint] hint " + std::string(enumName(kind)) + " not shown: " +
                             std::string(enumName(mShown)) + " is showing");
        return;
    }
    (void)startSequence(seq_Hint(kind), "seq_Hint");
}

engine::Sequence UIManagerHint::seq_Hint(HintType kind) {
    const std::string name(enumName(kind));
    mInHint = true;
    mShown = kind;
    engine::Log::info("[UIManagerHint] hint " + name + " shown");
    co_await engine::wait::until([] { return UIManagerWindow::isClosingInput(); });
    mInHint = false;
    engine::Log::info("[UIManagerHint] hint " + name + " closed");
    SequenceData& progress = SequenceData::GetInstance();
    progress.setProgress(hintProgressBit(kind));
    progress.SaveData();
    if (kind != HintType::Tutorial_Home || !mWorld) co_return;
    if (Rumblet* ball = mWorld->getRumblet()) ball->startHomeStage();
}

}  // namespace tw
