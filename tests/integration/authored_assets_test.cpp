/*
 * Loads the real files under assets/ through the engine's library, then plays the demo scene.
 * Modules are added before anything loads, because a scene can only be read once its component
 * types are known. The first test goes through a table of asset kinds; the second steps one scene
 * and inspects the objects it made.
 */
#include "app/demo_module.h"
#include "app/game_modules.h"
#include "engine/loop/engine.h"
#include "engine/storage/asset_paths.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Every authored file under assets/ must load. Each kind of file is one
// entry; a new kind (tables, sprites) adds a row here.
struct AssetKind {
    const char* folder;
    // Lists what load is then asked for, one name at a time.
    std::function<std::vector<std::string>(SceneLibrary&)> names;
    std::function<bool(SceneLibrary&, const std::string& name, std::string& error)> load;
};

TEST(AuthoredAssets, EverySceneAndTemplateLoads) {
    Engine engine;
    app::addGameModules(engine);
    engine.add<app::DemoModule>();  // every component type and asset kind
    engine.library().setRoot(AssetPaths::root());
    const std::vector<AssetKind> kinds = {
        {"scenes", [](SceneLibrary& l) { return l.sceneNames(); },
         [](SceneLibrary& l, const std::string& name, std::string& error) { return l.scene(name, error) != nullptr; }},
        {"templates", [](SceneLibrary& l) { return l.templateNames(); },
         [](SceneLibrary& l, const std::string& name, std::string& error) {
             return l.findTemplate(name, error) != nullptr;
         }},
    };
    int loaded = 0;
    for (const AssetKind& kind : kinds) {
        for (const std::string& name : kind.names(engine.library())) {
            std::string error;
            // EXPECT rather than ASSERT, so one run reports each file that fails, with its own
            // error text.
            EXPECT_TRUE(kind.load(engine.library(), name, error)) << kind.folder << "/" << name << ".json: " << error;
            ++loaded;
        }
    }
    // With a wrong root the loops above could run zero times and pass, so the count has to be
    // checked.
    EXPECT_GT(loaded, 0) << "no assets found under " << AssetPaths::root();
}

TEST(AuthoredAssets, DemoScenePlaysAndSpawnsItsOrbs) {
    Engine engine;
    engine.add<app::DemoModule>();
    engine.library().setRoot(AssetPaths::root());
    std::string error;
    ASSERT_TRUE(engine.scenes().loadSceneNow("demo", LoadMode::Single, error)) << error;
    for (int i = 0; i < 120; ++i) engine.step();  // 2 s: three spawns at 0.5 s intervals
    SceneObject* ring = engine.scenes().findObject("Carousel/Ring");
    ASSERT_NE(ring, nullptr);
    ASSERT_EQ(ring->transform().childCount(), 3);
    // Children count from 0 and orbs from 1, so child 2 is the third spawn.
    EXPECT_EQ(ring->transform().child(2).sceneObject().name(), "Orb 3");
    EXPECT_EQ(engine.scenes().findObjectsWithTag("Orb").size(), 3u);
    EXPECT_NE(engine.scenes().mainCamera(), nullptr);
}

}  // namespace
}  // namespace engine
