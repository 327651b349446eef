#include "app/demo_module.h"
#include "app/game_modules.h"
#include "engine/bundles/bundles_module.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/asset_paths.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"
#include "screens/ui_element.h"
#include "tests/engine/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
namespace {

// Every bundle authored under assets/bundles, packed by the build, loads through its package address.
TEST(PackagedBundles, EveryAuthoredBundleLoads) {
    const testing::TempFolder cache;
    Engine engine{{.bundles = {.cacheFolder = cache.path()}}};
    app::addGameModules(engine);  // every component type the bundles carry
    engine.add<app::DemoModule>();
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
}

// The packaged "pip" is the fallback character: a template and a sprite of
// the same name. Its picture shows in an image and a UI element.
class PackagedPip : public ::testing::Test {
protected:
    PackagedPip() {
        app::addGameModules(engine);
        request = engine.get<BundlesModule>().request("jar:file:///tiddlewhirl.apk!/assets/pip", 10);
        engine.step();
    }

    testing::TempFolder cache;
    Engine engine{{.bundles = {.cacheFolder = cache.path()}}};
    BundleRequest request;
};

TEST_F(PackagedPip, HoldsItsTemplateAndAPictureThatShowsInAnImageAndAUIElement) {
    ASSERT_NE(request.bundle(), nullptr) << request.error();
    EXPECT_NE(request.bundle()->loadAsset<Template>("Pip"), nullptr);
    std::shared_ptr<const Sprite> picture = request.bundle()->loadAsset<Sprite>("Pip");
    ASSERT_NE(picture, nullptr);

    SceneObject& screen = engine.scenes().createObject("Screen");
    SceneObject& badge = engine.scenes().createObject("Badge", &screen.transform());
    badge.addComponent<RectTransform>();
    Image& image = badge.addComponent<Image>();
    image.setSprite(*picture);
    EXPECT_EQ(image.sprite(), *picture);

    image.setSprite({});
    tw::UIElement element(screen.transform(), "Badge");
    element.setSprite(*picture);
    element.resizeToSprite();
    EXPECT_EQ(image.sprite(), *picture);
    EXPECT_EQ(badge.getComponent<RectTransform>()->sizeDelta(), Vector2(picture->width, picture->height));
}

// The character select shows the packaged picture before the bundle is
// ever loaded, and the bundle's picture once it is: the two are one.
TEST_F(PackagedPip, ItsPictureIsThePackagedOne) {
    ASSERT_NE(request.bundle(), nullptr) << request.error();
    const std::optional<Sprite> packaged = engine.get<UiModule>().sprites().find("Picture_Pip");
    ASSERT_TRUE(packaged);
    EXPECT_EQ(request.bundle()->loadAsset<Sprite>("Pip")->image, packaged->image);
}

}  // namespace
}  // namespace engine
