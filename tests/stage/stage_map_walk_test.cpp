// The game's whole stage map, walked as a player could walk it: out of home
// by the hub's ways, then from goal to goal as the stage files lead.
#include "app/game_modules.h"
#include "core/game_utility_scene.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/asset_paths.h"
#include "engine/storage/data_folder.h"
#include "stage/stage_manager.h"
#include "stage/stage_route_table.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/support/class_wide_state.h"
#include "ui/ui_stage_route.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace tw {
namespace {

constexpr int cHome = StageManager::cHomeStage;

// Every stage number that has a theme.
std::vector<int> themedStages() {
    std::vector<int> stages;
    for (int n = 1; n < 2000; ++n) {
        if (StageManager::GetStageTheme(n) != StageTheme::Invalid) stages.push_back(n);
    }
    return stages;
}

bool hasIconSlot(int n) { return n <= StageManager::cSkipStage || StageManager::IsTutorialStage(n); }

void collectGoals(const nlohmann::json& node, std::vector<int>& goals) {
    if (node.is_object()) {
        const auto type = node.find("type");
        const auto fields = node.find("fields");
        if (type != node.end() && *type == "GoalStar" && fields != node.end() && fields->contains("mNextStage")) {
            goals.push_back((*fields)["mNextStage"].get<int>());
        }
    }
    if (node.is_structured()) {
        for (const nlohmann::json& child : node) collectGoals(child, goals);
    }
}

// The stage scene files the game plays: a stage's theme with a bundle takes
// its scene from a bundle's folder, any other from the packaged scenes.
// Stage number -> the stages its goals lead to.
std::map<int, std::vector<int>> goalsOfStageFiles(const std::filesystem::path& assets) {
    std::map<int, std::vector<int>> goals;
    const std::regex stageFile("Stage([0-9]{4})\\.json");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        std::smatch match;
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !std::regex_match(name, match, stageFile)) continue;
        const int number = std::stoi(match[1].str());
        const bool bundled = StageManager::IsNeedBundleLoad(StageManager::GetStageTheme(number));
        const bool inBundle = entry.path().parent_path().parent_path().parent_path().filename() == "bundles";
        const bool packaged = entry.path().parent_path() == assets / "scenes";
        if (bundled ? !inBundle : !packaged) continue;
        std::ifstream file(entry.path());
        collectGoals(nlohmann::json::parse(file), goals[number]);
    }
    return goals;
}

class StageMapWalk : public ::testing::Test {
protected:
    StageMapWalk() {
        engine::DataFolder::setCurrent(data.path());
        testing::resetClassWideState();
        app::addGameModules(engine);
        std::string error;
        EXPECT_TRUE(engine.scenes().loadSceneNow(StageManager::cSceneName, engine::LoadMode::Single, error)) << error;
        map = GameUtility::findComponent<StageManager>(engine.scenes(), StageManager::cObjectName);
    }
    ~StageMapWalk() override {
        testing::resetClassWideState();
        engine::DataFolder::resetCurrent();
    }
    // From -> to of every drawn route, home as 9999.
    std::set<std::pair<int, int>> drawnRoutes() const {
        std::set<std::pair<int, int>> routes;
        for (const UIStageRoute* route : map->sceneObject().getComponentsInChildren<UIStageRoute>(true)) {
            routes.insert({route->From == 0 ? cHome : route->From, route->To == 0 ? cHome : route->To});
        }
        return routes;
    }

    // The stages a player can go on to from `stage`.
    std::vector<int> waysOn(int stage) const {
        const auto found = goals.find(stage);
        return found == goals.end() ? std::vector<int>{} : found->second;
    }

    engine::testing::TempFolder data;
    engine::Engine engine;
    StageManager* map = nullptr;
    const StageRouteTable table = StageRouteTable::load();
    const std::map<int, std::vector<int>> goals = goalsOfStageFiles(engine::AssetPaths::root());
};

TEST_F(StageMapWalk, EveryStageUpToThreeHundredAndEveryTutorialStageHasAnIconAndNoOtherNumberHasOne) {
    ASSERT_NE(map, nullptr);
    const std::vector<int> themed = themedStages();
    const std::set<int> withTheme(themed.begin(), themed.end());
    for (int slot = 1; slot <= StageManager::cMaxStage; ++slot) {
        EXPECT_EQ(map->getStageIcon(slot) != nullptr, withTheme.contains(slot) && hasIconSlot(slot)) << slot;
    }
    EXPECT_NE(map->getStageIcon(0), nullptr) << "home";
}

TEST_F(StageMapWalk, EveryStageIsReachedFromHomeOrThePrologueByTheHubsWaysAndTheStagesGoals) {
    const StageRouteTable::Stage* home = table.find(cHome);
    ASSERT_NE(home, nullptr);
    // The prologue enters 1001 itself.
    std::vector<int> open = home->next;
    open.push_back(1001);
    std::set<int> reached;
    while (!open.empty()) {
        const int stage = open.back();
        open.pop_back();
        if (stage == cHome || !reached.insert(stage).second) continue;
        const std::vector<int> ways = waysOn(stage);
        open.insert(open.end(), ways.begin(), ways.end());
    }
    std::vector<int> missed;
    for (const int stage : themedStages()) {
        if (!reached.contains(stage)) missed.push_back(stage);
    }
    EXPECT_EQ(missed, std::vector<int>{}) << "stages no goal leads to";
}

// The map shows the ways there are: each route a hub way or a stage's goal,
// each end a stage there is to play.
TEST_F(StageMapWalk, EveryRouteIsAWayOutOfHomeOrAGoalAndJoinsStagesThatHaveScenes) {
    ASSERT_NE(map, nullptr);
    const std::set<std::pair<int, int>> routes = drawnRoutes();
    const std::vector<int> exits = table.find(cHome)->next;
    for (const auto& [from, to] : routes) {
        SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to));
        if (from == cHome) {
            EXPECT_TRUE(std::find(exits.begin(), exits.end(), to) != exits.end()) << "not a way out of home";
        } else {
            ASSERT_TRUE(goals.contains(from)) << "no scene for " << from;
            const std::vector<int> ways = waysOn(from);
            EXPECT_TRUE(std::find(ways.begin(), ways.end(), to) != ways.end()) << "no goal of " << from << " leads there";
        }
        EXPECT_TRUE(goals.contains(to)) << "no scene for " << to;
    }
}

TEST_F(StageMapWalk, EveryStageHoldsTheGoalsTheTableGivesIt) {
    std::set<int> lacking;
    for (const auto& [number, stage] : table.stages()) {
        const auto found = goals.find(number);
        if (number == cHome || found == goals.end()) continue;
        for (const int next : stage.next) {
            const bool boss = found->second.empty() && next == cHome;  // the boss's defeat clears its stage
            if (!boss && std::find(found->second.begin(), found->second.end(), next) == found->second.end()) {
                lacking.insert(number);
            }
        }
    }
    EXPECT_EQ(lacking, std::set<int>{});
}

// Each end of the adventure leads home, and its stage has an icon the score
// board can flag.
TEST_F(StageMapWalk, TheEndStagesLeadHome) {
    for (const int end : {17, 25, 30, 34, 59, 75, 89, 119, 222}) {
        SCOPED_TRACE(end);
        const StageRouteTable::Stage* row = table.find(end);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->next, std::vector<int>{cHome});
        EXPECT_NE(map->getStageIcon(end), nullptr);
    }
}

}  // namespace
}  // namespace tw
