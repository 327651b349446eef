/*
 * Swaps the stage scene that runs beside the loader's own scene, one change at a time. The start
 * asks for stage 1, and later requests come through enterNextStage, which refuses them while
 * mChanging is set. The sequence waits, removes the ball, unloads the scenes other than its own,
 * waits until they are gone and loads the new stage additively. Whether the load worked or not, it
 * then plays the panel and takes requests again.
 */
#include "stage/sequence_loader.h"

#include "ball/rumblet.h"
#include "core/game_utility_scene.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_operation.h"
#include "ui/ui_controller.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace tw {
namespace {

constexpr float cPanelWait = 0.5f;  // seconds of game time

}  // namespace

// Pads to four digits: stage 7 gives Stage0007.
std::string SequenceLoader::getStageSceneName(std::int32_t stage) { return engine::format("Stage{0:D4}", stage); }

void SequenceLoader::start() {
    mLoadingPanel = GameUtility::findComponent<UIController>(sceneObject().manager(), "LoadingPanel");
    if (!mLoadingPanel) engine::Log::warning("[SequenceLoader] no LoadingPanel to play");
    enterNextStage(1, true);
}

void SequenceLoader::enterNextStage(std::int32_t stage, bool skipReverse) {
    if (mChanging) {
        engine::Log::warning(engine::format("[SequenceLoader] stage {0} ignored: a change runs", stage));
        return;
    }
    (void)startSequence(seq_enterScene(stage, skipReverse), "seq_enterScene");
}

void SequenceLoader::playPanelReverse() {
    if (UIController* panel = mLoadingPanel.get()) panel->playReverse();
}

void SequenceLoader::playPanelForward() {
    if (UIController* panel = mLoadingPanel.get()) panel->resetAndPlay(false);
}

std::vector<std::string> SequenceLoader::scenesBesideMaster() const {
    const engine::SceneManager& scenes = sceneObject().manager();
    std::vector<std::string> names;
    for (int i = 0; i < scenes.sceneCount(); ++i) {
        const engine::Scene& scene = scenes.sceneAt(i);
        // Compared by address, so a scene that shares the master's name is still listed.
        if (&scene != sceneObject().scene()) names.push_back(scene.name());
    }
    return names;
}

engine::Sequence SequenceLoader::seq_enterScene(std::int32_t stage, bool skipReverse) {
    mChanging = true;
    if (!skipReverse) playPanelReverse();
    co_await engine::wait::seconds(cPanelWait);
    engine::SceneManager& scenes = sceneObject().manager();
    if (Rumblet* ball = GameUtility::findComponent<Rumblet>(scenes, "Pip")) ball->destroy();
    // Not only mCurrentStage: the map a cleared stage brings in swaps the
    // stage scene itself, or goes home, and the map stays beside it.
    std::vector<std::shared_ptr<engine::SceneOperation>> unloads;
    // The names are gathered before the first unload, so an unload cannot shift the indices of a
    // running scene loop.
    for (const std::string& beside : scenesBesideMaster()) unloads.push_back(scenes.unloadSceneAsync(beside));
    // By reference: GCC 12 frees shared_ptrs copied into an awaited lambda twice.
    co_await engine::wait::until([&unloads] {
        return std::ranges::all_of(unloads, [](const auto& unload) { return !unload || unload->isDone(); });
    });
    co_await engine::wait::frame();
    const std::string name = getStageSceneName(stage);
    const std::shared_ptr<engine::SceneOperation> load = scenes.loadSceneAsync(name, engine::LoadMode::Additive);
    // The local shared_ptr keeps the operation alive during the wait; the lambda takes a plain
    // pointer, for the reason given above.
    const engine::SceneOperation* loading = load.get();
    co_await engine::wait::until([loading] { return !loading || loading->isDone(); });
    // The scene itself decides, not the operation, which may be null or done without a scene.
    if (scenes.getSceneByName(name)) {
        mCurrentStage = stage;
        engine::Log::info("[SequenceLoader] " + name + " loaded");
    } else {
        mCurrentStage = -1;
        engine::Log::error("[SequenceLoader] " + name + " did not load: no stage is kept");
    }
    playPanelForward();
    mChanging = false;
}

}  // namespace tw
