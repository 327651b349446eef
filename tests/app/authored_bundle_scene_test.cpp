/*
 * Builds bundle folders on disk under a temporary root and checks that a scene file in one of them
 * can be found by scene name, lent to an engine's library and then loaded by that name. The
 * fixture writes the files and points the library at the same root before a test starts. The
 * lookup takes the root as an argument, while lending goes through the library, so both must mean
 * the same folder.
 */
#include "app/authored_bundle_scene.h"

#include "app/game_modules.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_library.h"
#include "tests/engine/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace app {
namespace {

// Bundle folders of a test's own: "a" and "b" both hold Stage0001, "b" also
// a broken Stage0002.
class AuthoredBundleSceneTest : public ::testing::Test {
protected:
    AuthoredBundleSceneTest() {
        addGameModules(engine);
        // Folder b is made before folder a, so an answer in order of creation would be b, where
        // the test expects a.
        write("b/scenes/Stage0001.json", R"({"objects": [{"name": "FromB"}]})");
        write("a/scenes/Stage0001.json", R"({"objects": [{"name": "FromA"}]})");
        write("b/scenes/Stage0002.json", R"({"objects": [{"name": "Broken", "components": [{"type": "NoSuchType"}]}]})");
        engine.library().setRoot(folder.path());
    }
    void write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = folder.path() / "bundles" / path;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // anything reads it.
        std::ofstream(file) << text;
    }

    // Declared before the engine, so it outlives the engine whose library is rooted in it.
    engine::testing::TempFolder folder;
    engine::Engine engine;
};

TEST_F(AuthoredBundleSceneTest, TheFirstFolderByNameLendsItsSceneAndABrokenOneIsRefusedWithItsReason) {
    EXPECT_EQ(AuthoredBundleScene::findFolder(folder.path(), "Stage0001"), "a");
    EXPECT_EQ(AuthoredBundleScene::findFolder(folder.path(), "Stage0003"), "");
    // A root that does not exist gives the same empty answer as a scene no folder holds.
    EXPECT_EQ(AuthoredBundleScene::findFolder(folder.path() / "none", "Stage0001"), "");

    AuthoredBundleScene lent;
    std::string error;
    ASSERT_TRUE(lent.lend(engine.library(), "a", "Stage0001", error)) << error;
    ASSERT_TRUE(engine.scenes().loadSceneNow("Stage0001", engine::LoadMode::Single, error)) << error;
    EXPECT_NE(engine.scenes().findObject("FromA"), nullptr);

    AuthoredBundleScene broken;
    EXPECT_FALSE(broken.lend(engine.library(), "b", "Stage0002", error));
    EXPECT_NE(error.find("bundle b"), std::string::npos) << error;
    EXPECT_FALSE(broken.lend(engine.library(), "a", "Stage0002", error));
    // The string still held the previous refusal, so the exact match shows that lend replaces the
    // message.
    EXPECT_EQ(error, "bundle a holds no scene Stage0002");
}

}  // namespace
}  // namespace app
