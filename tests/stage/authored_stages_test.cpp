/*
 * Loads stage scenes through a real engine and collects, as lines of text, what is broken in them:
 * wrong stage numbers, goals with nowhere to go, toy triggers with no toy, solids drawn unlike
 * their colliders. StageAudit's constructor points the data folder and the scene library at its
 * arguments, faults() then loads the stages one after another into the same engine, and the
 * destructor resets the global state. One test expects no faults in the real assets. The other
 * edits a copy of them and expects the matching line, so the fault texts are part of what is
 * tested.
 */
#include "app/authored_bundle_scene.h"
#include "app/game_modules.h"
#include "core/game_utility_scene.h"
#include "core/world.h"
#include "engine/loop/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/storage/asset_paths.h"
#include "engine/storage/data_folder.h"
#include "stage/goal_star.h"
#include "stage/stage_manager.h"
#include "stage/stage_route_table.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/support/class_wide_state.h"
#include "toys/toy_base.h"
#include "toys/toy_rail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tw {
namespace {

// The number of a "StageNNNN" scene; none for any other name.
std::optional<int> stageNumber(std::string_view name) {
    constexpr std::string_view cPrefix = "Stage";
    // The length is checked first, so exactly four characters follow the prefix: "Stage0012" gives
    // 0, 0, 1, 12, while "Stage12" and "Stage00012" give none.
    if (name.size() != cPrefix.size() + 4 || !name.starts_with(cPrefix)) return std::nullopt;
    int number = 0;
    for (const char digit : name.substr(cPrefix.size())) {
        if (digit < '0' || digit > '9') return std::nullopt;
        number = number * 10 + (digit - '0');
    }
    return number;
}

// Every "StageNNNN" scene under an assets folder, loaded as the game loads
// it, checked against the scene list and the route table. Each fault is one
// line naming the scene.
class StageAudit {
public:
    // data: where the stages' start-up may write its save.
    StageAudit(const std::filesystem::path& assets, const std::filesystem::path& data) {
        // The members are already built when this body runs, so the route table was loaded before
        // the data folder and the library root were set below.
        std::filesystem::create_directories(data);
        engine::DataFolder::setCurrent(data);
        testing::resetClassWideState();
        app::addGameModules(engine);
        engine.library().setRoot(assets);
        // The root has to be set before the names are read. The set keeps every scene name, stage
        // or not, because auditGoal looks goals up in it.
        for (const std::string& name : engine.library().sceneNames()) scenes.insert(name);
    }
    ~StageAudit() {
        testing::resetClassWideState();
        engine::DataFolder::resetCurrent();
    }

    // Faults pile up in mFaults and a copy is returned, so a second call on the same object would
    // list them twice.
    std::vector<std::string> faults() {
        for (const std::string& name : scenes) {
            if (const std::optional<int> number = stageNumber(name)) audit(name, *number);
        }
        return mFaults;
    }

private:
    void fault(const std::string& scene, const std::string& text) { mFaults.push_back(scene + ": " + text); }

    void audit(const std::string& scene, int number) {
        std::string error;
        // A scene that fails to load or has no _World gives one fault and ends here, as nothing
        // further could be checked. A wrong stage number is noted and the audit goes on.
        if (!engine.scenes().loadSceneNow(scene, engine::LoadMode::Single, error)) return fault(scene, error);
        const World* world = GameUtility::findComponent<World>(engine.scenes(), "_World");
        if (!world) return fault(scene, "no _World");
        if (world->mCurrentStage != number) {
            fault(scene, "its World says stage " + std::to_string(world->mCurrentStage));
        }
        for (const engine::SceneObject* star : engine.scenes().findObjectsWithTag("ItemStar")) {
            auditGoal(scene, number, *star);
        }
        auditLooks(scene);
        for (const engine::SceneObject* toy : engine.scenes().findObjectsWithTag("Toy")) {
            if (!toy->getComponent<ToyBase>()) fault(scene, "toy trigger " + toy->name() + " has no toy");
        }
        for (const char* tag : {"ToyRail", "ToyRailArm"}) {
            // A ToyRail trigger expects its rail on its parent, a ToyRailArm trigger one level
            // higher, on its grandparent. Running out of parents on the way counts as finding no
            // rail.
            const int up = std::string(tag) == "ToyRail" ? 1 : 2;
            for (const engine::SceneObject* trigger : engine.scenes().findObjectsWithTag(tag)) {
                const engine::Transform* owner = &trigger->transform();
                for (int i = 0; i < up && owner; ++i) owner = owner->parent();
                if (!owner || !owner->sceneObject().getComponent<ToyRail>()) {
                    fault(scene, std::string(tag) + " trigger " + trigger->name() + " finds no rail");
                }
            }
        }
    }

    // What the ball rolls on or bumps into is drawn from the shape it hits
    // (or, like a wall of blocks, by the parts it is made of), and the goal
    // is drawn at all.
    void auditLooks(const std::string& scene) {
        const engine::Scene* loaded = engine.scenes().getSceneByName(scene);
        if (!loaded) return;
        for (engine::SceneObject* root : loaded->roots()) {
            for (const engine::Collider* collider : root->getComponentsInChildren<engine::Collider>(true)) {
                const engine::SceneObject& solid = collider->sceneObject();
                if (collider->isTrigger() || (solid.layer() != 9 && solid.layer() != 10)) continue;
                const engine::MeshFilter* filter = solid.getComponent<engine::MeshFilter>();
                const engine::MeshRenderer* renderer = solid.getComponent<engine::MeshRenderer>();
                const bool drawnWhole = filter && filter->fromCollider() && renderer && renderer->enabled();
                // Parts count only when the object has no renderer of its own. One with a disabled
                // renderer therefore fails both tests, even if its children are drawn.
                const bool drawnInParts = solid.transform().childCount() > 0 && !renderer &&
                                          !solid.getComponentsInChildren<engine::MeshRenderer>(false).empty();
                if (!drawnWhole && !drawnInParts) {
                    fault(scene, (solid.layer() == 9 ? "ground " : "wall ") + solid.name() + " is not drawn from its collider");
                }
            }
        }
        for (const engine::SceneObject* star : engine.scenes().findObjectsWithTag("ItemStar")) {
            if (star->getComponentsInChildren<engine::MeshRenderer>(true).empty()) fault(scene, "star " + star->name() + " is not drawn");
        }
    }

    void auditGoal(const std::string& scene, int number, const engine::SceneObject& star) {
        const GoalStar* goal = star.getComponent<GoalStar>();
        if (!goal) return fault(scene, "star " + star.name() + " has no GoalStar");
        const int next = goal->getNextStage();
        const std::string what = "goal " + star.name() + " leads to " + std::to_string(next);
        const std::string nextScene = StageManager::getStageSceneName(next);
        // A downloaded theme's stage has its scene in a bundle's folder.
        const bool bundled = !app::AuthoredBundleScene::findFolder(engine.library().root(), nextScene).empty();
        if (!scenes.contains(nextScene) && !bundled) fault(scene, what + ", which has no scene");
        // The row is looked up by the number in the scene's name, not by what its World says. A
        // stage with no row gives the same fault as one whose row lacks this goal.
        const StageRouteTable::Stage* row = routes.find(number);
        if (!row || std::find(row->next.begin(), row->next.end(), next) == row->next.end()) {
            fault(scene, what + ", which the route table does not give it");
        }
    }

    engine::Engine engine;
    std::set<std::string> scenes;
    const StageRouteTable routes = StageRouteTable::load();
    std::vector<std::string> mFaults;
};

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(AuthoredStages, EveryStageNamesItselfLeadsToASceneOnTheMapFindsItsToysAndIsDrawn) {
    engine::testing::TempFolder data;
    // The audit is a temporary that ends with this statement, before data goes away; the list it
    // returned lives on.
    const std::vector<std::string> faults = StageAudit(engine::AssetPaths::root(), data.path()).faults();
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

// The audit must catch what it is there for: copies of the assets with one
// fault written into stage 2.
TEST(AuthoredStages, AFaultWrittenIntoAStageIsCaught) {
    const struct {
        const char* from;
        const char* to;
        const char* fault;
    } cases[] = {
        {"\"mNextStage\": 3", "\"mNextStage\": 38", "Stage0002: goal Star leads to 38, which has no scene"},
        {"\"fromCollider\": true", "\"fromCollider\": false", "Stage0002: ground Ground is not drawn from its collider"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        engine::testing::TempFolder folder;
        const std::filesystem::path copy = folder.path() / "assets";
        std::filesystem::copy(engine::AssetPaths::root(), copy, std::filesystem::copy_options::recursive);
        const std::filesystem::path stage = copy / "scenes" / "Stage0002.json";
        std::stringstream text;
        text << std::ifstream(stage).rdbuf();
        std::string edited = text.str();
        const std::size_t at = edited.find(c.from);
        // Stops the test if the assets no longer hold the text, since replacing at npos would
        // throw. Only the first match is edited.
        ASSERT_NE(at, std::string::npos);
        edited.replace(at, std::string(c.from).size(), c.to);
        // The temporary stream closes at the end of this statement, so the edit is written out
        // before the audit loads the scene.
        std::ofstream(stage) << edited;

        const std::vector<std::string> faults = StageAudit(copy, folder.path() / "data").faults();
        // Looks for one exact line rather than a list of one, as a single edit may cause more: 38
        // can also be missing from the route table.
        EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end()) << joined(faults);
    }
}

}  // namespace
}  // namespace tw
