#include "screens/prologue.h"

#include "core/game_utility_scene.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "stage/stage_manager.h"

namespace tw {

void Prologue::start() { (void)startSequence(seq_Prologue(), "seq_Prologue"); }

engine::Sequence Prologue::seq_Prologue() {
    engine::Log::info("[Prologue] shown: tap to go on");
    co_await engine::wait::until([] { return engine::Input::primaryPointerDown(); });
    engine::SceneManager& scenes = sceneObject().manager();
    (void)StageManager::LoadStageManagerScene(scenes);
    co_await engine::wait::frame();
    StageManager* stages = GameUtility::findComponent<StageManager>(scenes, StageManager::cObjectName);
    if (!stages) {
        engine::Log::error("[Prologue] the stage manager's scene has no _StageManager: the prologue stays");
        co_return;
    }
    engine::Log::info("[Prologue] ends: stage 1001");
    stages->continueNextStage(cFirstStage, StageManager::cPrologue);
}

}  // namespace tw
