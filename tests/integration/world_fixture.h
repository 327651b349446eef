#pragma once

#include "app/game_modules.h"
#include "app/game_server_stand_in.h"
#include "ball/rumblet.h"
#include "ball/rumblet_manager.h"
#include "core/game_utility_scene.h"
#include "core/world.h"
#include "engine/base/local_clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/input/input_source.h"
#include "engine/loop/engine.h"
#include "engine/platform/analytics.h"
#include "engine/scene/scene_file.h"
#include "engine/storage/asset_paths.h"
#include "engine/storage/build_settings.h"
#include "engine/storage/data_folder.h"
#include "stage/save_data_manager.h"
#include "stage/sequence_data.h"
#include "stage/stage_manager.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/support/class_wide_state.h"
#include "ui/ui_manager_2d.h"
#include "ui/ui_manager_window.h"
#include "tests/support/wait_for_work.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tw::testing {

// Lets a test press the back key, which closes the open window or hint.
class BackKeyInput : public engine::InputSource {
public:
    void press() { mPending = true; }
    void produceFrame(std::int64_t, engine::InputFrame& out) override {
        out.backKeyDown = mPending;
        mPending = false;
    }

private:
    bool mPending = false;
};

// The whole game's modules over a data folder of the test's own, seed 7,
// the clock at 2024-03-11 noon and every class-wide table as at program
// start; the game server is the runner's stand-in, so the hub's version
// check stays on the machine. The authored stage "Stage0012" stands in for
// any stage: stage(n) is a copy whose hub says n.
class WorldTest : public ::testing::Test {
protected:
    explicit WorldTest(engine::EngineSettings settings = {}) : engine(std::move(settings)) {
        engine::LocalClock::set(engine::LocalDateTime{2024, 3, 11, 12, 0, 0, 0});
        engine::Random::seed(7);
        engine::BuildSettings build = engine::BuildSettings::current();
        build.serverUrl = gameServer.baseUrl();
        engine::BuildSettings::setCurrent(std::move(build));
        resetStatics();
        app::addGameModules(engine);
        engine::Input::setSource(&input);
    }
    ~WorldTest() override {
        engine::Input::setSource(nullptr);
        resetStatics();
        engine::LocalClock::useSystem();
        engine::Random::reset();
        engine::DataFolder::resetCurrent();
        engine::BuildSettings::resetCurrent();
    }

    static void resetStatics() {
        resetClassWideState();
        engine::Analytics::reset();
    }

    // A copy of Stage0012 under the scene name of `number`, its hub saying that number.
    std::string stage(int number) {
        const std::string name = StageManager::getStageSceneName(number);
        engine.library().addScene(name, stage0012WithHub([&](nlohmann::json& fields) { fields["mCurrentStage"] = number; }));
        return name;
    }

    // Stage0012 parsed afresh after edit has changed its hub's fields.
    std::vector<engine::ObjectSpec> stage0012WithHub(const std::function<void(nlohmann::json& fields)>& edit) {
        std::ifstream in(engine::AssetPaths::root() / "scenes" / "Stage0012.json");
        nlohmann::json scene = nlohmann::json::parse(in);
        for (nlohmann::json& root : scene["objects"]) {
            if (root["name"] != "_World") continue;
            for (nlohmann::json& component : root["components"]) {
                if (component["type"] == "World") edit(component["fields"]);
            }
        }
        std::string error;
        auto roots = engine::SceneFile::parse(scene.dump(), "scenes/Stage0012.json", engine::SceneFile::Kind::Scene,
                                              engine.library().sources(), error);
        if (!roots) throw std::runtime_error(error);
        return std::move(*roots);
    }

    void loadScene(const std::string& scene, engine::LoadMode mode = engine::LoadMode::Single) {
        std::string error;
        EXPECT_TRUE(engine.scenes().loadSceneNow(scene, mode, error)) << error;
    }
    // A scene with a hub.
    World& load(const std::string& scene, engine::LoadMode mode = engine::LoadMode::Single) {
        loadScene(scene, mode);
        World* hub = world();
        if (!hub) throw std::runtime_error("no _World in " + scene);
        return *hub;
    }
    World* world() { return GameUtility::findComponent<World>(engine.scenes(), "_World"); }
    Rumblet* ball() { return GameUtility::findComponent<Rumblet>(engine.scenes(), "Pip"); }
    SequenceData& progress() { return SequenceData::GetInstance(); }
    // Whether the HUD shows its part at that path.
    static bool shows(const UIManager2D& hud, std::string_view path) {
        const engine::Transform* part = hud.transform().find(path);
        return part && part->sceneObject().activeInHierarchy();
    }
    static int fruitsShown(const UIManager2D& hud) {
        int shown = 0;
        for (const char* slot : {"Lives/Fruit00", "Lives/Fruit01", "Lives/Fruit02", "Lives/Fruit03", "Lives/Fruit04"}) {
            shown += shows(hud, slot);
        }
        return shown;
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.step();
    }
    void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // The bound turns a wait that never ends into a failure, not a hang.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 1200) {
        for (int frame = 0; frame < maxFrames && !done(); ++frame) engine.step();
        return done();
    }
    // For work on another thread, such as a loopback server's answer.
    bool stepUntilWorkEnds(const std::function<bool()>& done) {
        return engine::testing::stepUntilWorkEnds([this] { step(); }, done);
    }
    // Steps on, pressing the back key now and then while the stage map
    // changes scenes: it closes the results and gives the tap to start.
    bool passMap(const std::function<bool()>& done) {
        for (int frame = 0; frame < 1200 && !done(); ++frame) {
            const StageManager* stages =
                GameUtility::findComponent<StageManager>(engine.scenes(), StageManager::cObjectName);
            if (stages && stages->isLoading() && frame % 30 == 29) input.press();
            step();
        }
        return done();
    }
    // Presses the back key and steps the frame that reads it.
    void dismiss() {
        input.press();
        step();
    }
    // Reads the running hint through with the back key, which ends each of
    // its messages once shown; false while it is still running at the bound.
    bool readHint(int maxFrames = 3000) {
        return stepUntil(
            [&] {
                const World* hub = world();
                if (!hub || !hub->isInHint()) return true;
                // Only while it talks or asks: the back key over an idle
                // ball and HUD would open the game menu.
                const UIManagerWindow* window = hub->getUIWindow();
                if (window && (window->isTalking() || window->isAsking())) pressBack();
                return false;
            },
            maxFrames);
    }
    virtual void pressBack() { input.press(); }

    engine::testing::TempFolder temp;
    // Before the engine, whose bundle cache lives in the data folder.
    struct UseDataFolder {
        explicit UseDataFolder(const std::filesystem::path& folder) { engine::DataFolder::setCurrent(folder); }
    } useDataFolder{temp.path()};
    app::GameServerStandIn gameServer{app::GameServerRules::load(app::GameServerRules::defaultPath())};
    BackKeyInput input;
    engine::LogCapture log;
    engine::Engine engine;
};

}  // namespace tw::testing
