#include "stage/stage_manager.h"

#include "core/audio_manager.h"
#include "core/game_utility_scene.h"
#include "core/world.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"
#include "stage/save_data_manager.h"
#include "stage/sequence_data.h"
#include "ui/ui_manager_2d.h"

#include <memory>
#include <vector>

namespace tw {
namespace {

// The save record's own lists, which a reset of the record replaces.
std::vector<std::int32_t>& currentRoute() {
    auto& route = SaveDataManager::mScoreData.mCurrentRoutes;
    if (!route) route = std::make_shared<std::vector<std::int32_t>>();
    return *route;
}

ScoreData::StageFlags& clearedStages() {
    auto& cleared = SaveDataManager::mScoreData.mClearedStages;
    if (!cleared) cleared = std::make_shared<ScoreData::StageFlags>();
    return *cleared;
}

bool isStageNumber(int stage) { return stage >= 0 && stage < ScoreData::cStageNum; }

}  // namespace

StageTheme StageManager::GetStageTheme(int stage) {
    // The ranges overlap on purpose (below 7 wins over "up to 37"), so the order matters.
    if (stage == 9999) return StageTheme::HomeStage;
    if (stage < 7) return StageTheme::BlueSkyTown;
    if (stage >= 40 && stage <= 59) return StageTheme::BlueSkyTown;
    if (stage <= 37) {
        return (stage >= 9 && stage <= 18) || stage == 26 ? StageTheme::SingingForest : StageTheme::SunshineHill;
    }
    if (stage >= 65 && stage <= 79) return StageTheme::CanyonOfAdventure;
    if (stage >= 80 && stage <= 99) return StageTheme::BreezyBeach;
    if (stage >= 100 && stage <= 119) return StageTheme::Harbor;
    if (stage >= 120 && stage <= 140) return StageTheme::Sweetland;
    if (stage >= 200 && stage <= 209) return StageTheme::Halloween;
    if (stage >= 1000 && stage <= 1010) return StageTheme::CityOfBeginning;
    if (stage >= 210 && stage <= 222) return StageTheme::Snowland;
    if (stage >= 300 && stage <= 320) return StageTheme::Miyako;
    return StageTheme::Invalid;
}

std::shared_ptr<engine::SceneOperation> StageManager::LoadStageManagerScene(engine::SceneManager& scenes) {
    return scenes.loadSceneAsync(cSceneName, engine::LoadMode::Additive);
}

std::string StageManager::getStageSceneName(int stage) {
    if (stage == cHomeStage) return "HomeStage";
    if (stage == -2) return "Prologue";
    if (stage == -1) return "Title";
    return engine::format("Stage{0:D4}", stage);
}

int StageManager::getRouteLength() const { return static_cast<int>(currentRoute().size()); }

int StageManager::getLastStage() const { return currentRoute().empty() ? -1 : currentRoute().back(); }

bool StageManager::isClearedStage(int stage) const {
    return isStageNumber(stage) && clearedStages()[std::size_t(stage)];
}

void StageManager::addRoute(int stage) {
    if (!isStageNumber(stage)) {
        engine::Log::warning("[StageManager] stage " + std::to_string(stage) + " is not recorded in the route");
        return;
    }
    currentRoute().push_back(stage);
    clearedStages()[std::size_t(stage)] = true;
}

void StageManager::enterNextStage(int nextStage, int lastStage, bool isGameOver, bool isHungry) {
    // How the run ended picks the score board or the route on the map, and
    // the flag a stage takes; the map comes with the stage map itself.
    (void)isGameOver;
    (void)isHungry;
    if (lastStage != getLastStage()) addRoute(lastStage);
    addRoute(nextStage);
    SequenceData::GetInstance().SaveData();
    (void)startSequence(seq_enterScene(nextStage, lastStage), "seq_enterScene");
}

void StageManager::retryStage(int stage) { (void)startSequence(seq_retryStage(stage), "seq_retryStage"); }

engine::Sequence StageManager::seq_enterScene(int nextStage, int lastStage) {
    engine::Ref<World> world;
    co_await seq_changeScene(lastStage, nextStage, world);
    if (world) world->startStage();
}

engine::Sequence StageManager::seq_retryStage(int stage) {
    engine::Ref<World> world;
    co_await seq_changeScene(stage, stage, world);
    if (!world) co_return;
    if (AudioManager* audio = world->getAudio()) audio->stopBGM();
    world->startStage();
    SequenceData& progress = SequenceData::GetInstance();
    progress.restartStamina();
    if (UIManager2D* hud = world->getUI2D()) hud->adjustFruit(progress.getStamina(), progress.getStaminaFruitsArray());
}

// `world` lives in the awaiting sequence's frame, which outlives this one.
engine::Sequence StageManager::seq_changeScene(int leaving, int entering, engine::Ref<World>& world) {
    co_await seq_unloadScene(leaving);
    co_await seq_loadScene(entering);
    co_await engine::wait::frame();
    world = GameUtility::findComponent<World>(sceneObject().manager(), "_World");
    if (!world) engine::Log::error("[StageManager] no _World in " + getStageSceneName(entering));
}

engine::Sequence StageManager::seq_loadScene(int stage) {
    engine::SceneManager& scenes = sceneObject().manager();
    const std::string name = getStageSceneName(stage);
    const std::shared_ptr<engine::SceneOperation> load = scenes.loadSceneAsync(name, engine::LoadMode::Additive);
    if (!load) co_return;  // the scene manager said why
    // A plain pointer in the awaited lambda: GCC 12 frees a captured
    // shared_ptr of a co_await temporary twice.
    const engine::SceneOperation* loading = load.get();
    co_await engine::wait::until([loading] { return loading->isDone(); });
    if (engine::Scene* loaded = scenes.getSceneByName(name)) scenes.setActiveScene(*loaded);
}

engine::Sequence StageManager::seq_unloadScene(int stage) {
    const std::shared_ptr<engine::SceneOperation> unload = sceneObject().manager().unloadSceneAsync(getStageSceneName(stage));
    if (!unload) {
        World::InGameWarning("StageManager", "seq_enterScene", "LastStage is Invalid. " + std::to_string(stage));
        co_return;
    }
    const engine::SceneOperation* unloading = unload.get();
    co_await engine::wait::until([unloading] { return unloading->isDone(); });
    co_await engine::wait::frame();
}

}  // namespace tw
