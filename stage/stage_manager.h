#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"
#include "stage/stage_theme.h"

#include <memory>
#include <string>

namespace engine {
class SceneManager;
class SceneOperation;
}  // namespace engine

namespace tw {

class World;

// The stage flow manager on "_StageManager", the root of the scene
// "StageManager", which is added beside the stage scenes and stays while
// they are loaded and unloaded. It records the run's route in the save
// data and carries the game from one stage scene to the next.
class StageManager : public engine::Component {
public:
    static constexpr int cHomeStage = 9999;
    static constexpr const char* cSceneName = "StageManager";
    static constexpr const char* cObjectName = "_StageManager";

    static StageTheme GetStageTheme(int stage);
    static bool IsEventStage(int stage) { return stage >= 200 && stage <= 209; }
    static bool IsSnowStage(int stage) { return stage >= 210 && stage <= 230; }
    static bool IsTutorialStage(int stage) { return stage >= 1000 && stage <= 1010; }
    // Adds the scene "StageManager" to the open scenes; "_StageManager" can
    // be found once the load is done, from the next frame when asked during
    // one. Null, logged, without the scene.
    static std::shared_ptr<engine::SceneOperation> LoadStageManagerScene(engine::SceneManager& scenes);
    static std::string getStageSceneName(int stage);

    int getRouteLength() const;
    // -1 for an empty route.
    int getLastStage() const;
    // False for a number outside 0..9999.
    bool isClearedStage(int stage) const;

    // Records leaving lastStage for nextStage, saves, then replaces the
    // stage scene by the next one and starts its hub. isGameOver and
    // isHungry tell how the run ended on the way home.
    void enterNextStage(int nextStage, int lastStage, bool isGameOver, bool isHungry);
    // Reloads the stage scene and starts it again with the stamina it had
    // when the stage began.
    void retryStage(int stage);

private:
    void addRoute(int stage);
    engine::Sequence seq_enterScene(int nextStage, int lastStage);
    engine::Sequence seq_retryStage(int stage);
    // Replaces one stage's scene by another's; world: the new scene's hub.
    engine::Sequence seq_changeScene(int leaving, int entering, engine::Ref<World>& world);
    engine::Sequence seq_loadScene(int stage);
    engine::Sequence seq_unloadScene(int stage);
};

}  // namespace tw
