#include "app/game_modules.h"
#include "engine/bundles/bundles_module.h"
#include "engine/loop/engine.h"
#include "engine/storage/asset_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
namespace {

// Every bundle authored under assets/bundles must load through its package address.
TEST(PackagedBundles, EveryAuthoredBundleLoads) {
    const std::filesystem::path cache = std::filesystem::temp_directory_path() / "tw_packaged_bundles_cache";
    Engine engine{{.bundles = {.cacheFolder = cache}}};
    app::addGameModules(engine);  // every component type the bundles carry
    BundlesModule& bundles = engine.get<BundlesModule>();
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(AssetPaths::root() / "bundles")) {
        names.push_back(item.path().filename().string());
    }
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        BundleRequest request = bundles.request("jar:file:///tiddlewhirl.apk!/assets/" + name, 0);
        engine.step();
        ASSERT_TRUE(request.isDone()) << name;
        EXPECT_EQ(request.error(), "") << name;
    }
    std::filesystem::remove_all(cache);
}

// The packaged "pip" is the fallback character: a template and a sprite of the same name.
TEST(PackagedBundles, PipHoldsItsTemplateAndSprite) {
    Engine engine{{.bundles = {.cacheFolder = std::filesystem::temp_directory_path() / "tw_packaged_pip"}}};
    app::addGameModules(engine);
    BundlesModule& bundles = engine.get<BundlesModule>();
    BundleRequest request = bundles.request("jar:file:///tiddlewhirl.apk!/assets/pip", 10);
    engine.step();
    ASSERT_NE(request.bundle(), nullptr) << request.error();
    EXPECT_NE(request.bundle()->loadAsset<Template>("Pip"), nullptr);
    EXPECT_NE(request.bundle()->loadAsset<BundleSprite>("Pip"), nullptr);
}

}  // namespace
}  // namespace engine
