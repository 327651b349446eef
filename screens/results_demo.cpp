/*
 * Settles two made-up stages in the sequence data and shows the screens that follow from them.
 * start loads the stage map's scene beside the current one and launches play, which shows each
 * screen only after the one before has closed. playStage fills in the data before each small panel
 * is opened, and the score board is given the same data at the end.
 */
#include "screens/results_demo.h"

#include "ball/fruit_kind.h"
#include "core/game_utility_scene.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"
#include "screens/ui_score_board.h"
#include "stage/save_data_manager.h"
#include "stage/sequence_data.h"
#include "stage/stage_manager.h"
#include "ui/ui_manager_window.h"

namespace tw {
namespace {

// A clear of a few candies and fruit in two shots, and one of little.
void playStage(SequenceData& data, int candies, int fruits, int shots) {
    data.resetStageScore();
    for (int i = 0; i < candies; ++i) data.addCandy();
    // Counts from 1 because the star below is part of the number: 3 gives two apples and a star, 1
    // gives the star alone.
    for (int i = 1; i < fruits; ++i) data.addFruit(FruitKind::Apple);
    data.addFruit(FruitKind::Star);
    for (int i = 0; i < shots; ++i) data.addShotNum();
    data.adjustStageScore();
}

}  // namespace

void ResultsDemo::start() {
    std::string error;
    // A failed load is only a warning, since the two small panels do not use the map; play ends
    // before the score board if no stage manager is found.
    if (!sceneObject().manager().loadSceneNow(StageManager::cSceneName, engine::LoadMode::Additive, error)) {
        engine::Log::warning("[ResultsDemo] no stage map: " + error);
    }
    (void)startSequence(play(), "play");
}

engine::Sequence ResultsDemo::play() {
    co_await engine::wait::frame();
    World* world = GameUtility::findComponent<World>(sceneObject().manager(), "_World");
    UIManagerWindow* window = world ? world->getUIWindow() : nullptr;
    SequenceData* data = world ? world->getSequenceData() : nullptr;
    if (!window || !data) {
        engine::Log::warning("[ResultsDemo] needs a _World with its window root");
        co_return;
    }
    // The window can be destroyed while a panel is up, so the waits and the later calls go through
    // this reference and not the raw pointer.
    const engine::Ref<UIManagerWindow> shown = window;
    data->resetScore();
    *SaveDataManager::mScoreData.mCurrentRoutes = {1, 2, 12};
    playStage(*data, 6, 3, 2);
    shown->setStageScore();
    // The lambda's captured reference points into the suspended sequence, which keeps its locals
    // until it ends.
    co_await engine::wait::whilst([&] { return shown && shown->isMiniActive(); });

    playStage(*data, 2, 1, 5);
    data->adjustGameScore();
    if (!shown) co_return;
    shown->setGameScore();
    co_await engine::wait::whilst([&] { return shown && shown->isMiniActive(); });

    const engine::SceneManager& scenes = sceneObject().manager();
    StageManager* stages = GameUtility::findComponent<StageManager>(scenes, StageManager::cObjectName);
    UIScoreBoard* board = GameUtility::findComponent<UIScoreBoard>(scenes, "ScoreBoard");
    if (!stages || !board) co_return;
    const engine::Ref<UIScoreBoard> results = board;
    const engine::Ref<TouchInput> input = stages->sceneObject().getComponent<TouchInput>();
    board->showScoreBoard(input.get(), *data, *stages, false);
    // What the stage manager's entry does while the board is up.
    while (results && results->isBoardOpen()) {
        // Looped by hand rather than with a plain wait, because the touches have to be updated in
        // each frame the board is open.
        if (TouchInput* touches = input.get()) touches->updateInput();
        co_await engine::wait::frame();
    }
    engine::Log::info("[ResultsDemo] the run is over");
}

}  // namespace tw
