/*
 * Tests a built bundle directly: taking assets out by type and name, unloading it, and loading its
 * scenes through the bundles module. The bundle is read from packed bytes and built without a
 * request, so neither the network nor the cache plays a part. Scenes go in at the engine step
 * after they are asked for and are given back at the step after that, so the order of unload, step
 * and check matters in the scene tests.
 */
#include "engine/base/log.h"
#include "engine/bundles/bundle.h"
#include "engine/bundles/bundle_reader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tests/engine/bundles/bundles_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
namespace {

class BundleTest : public testing::BundlesTest {
protected:
    // Builds a new bundle on each call, so a test can unload its own without touching another's. A
    // failed build is reported here and comes back as null. The name "pip" in the log messages is
    // the last part of the address.
    std::shared_ptr<Bundle> pip() {
        Result<BundleContents> contents = BundleReader::read(testing::pipBundle());
        Result<std::shared_ptr<Bundle>> built =
            Bundle::build("jar:file:///x.apk!/assets/pip", contents.value(), engine.library().sources());
        EXPECT_TRUE(built) << built.error();
        return built ? built.value() : nullptr;
    }
};

TEST_F(BundleTest, ASpriteAndATemplateOfOneNameAreToldApartByType) {
    std::shared_ptr<Bundle> bundle = pip();
    ASSERT_NE(bundle, nullptr);
    std::shared_ptr<const Template> made = bundle->loadAsset<Template>("Pip");
    std::shared_ptr<const Sprite> sprite = bundle->loadAsset<Sprite>("Pip");
    ASSERT_NE(made, nullptr);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(bundle->loadAsset<Template>("Pip"), made);  // the same asset each time

    SceneObject* ball = engine.scenes().instantiate(*made);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->name(), "Pip");
    EXPECT_NE(ball->transform().find("Hat"), nullptr);
    EXPECT_EQ(sprite->name, "Pip");
    EXPECT_EQ(sprite->width, 128);
    EXPECT_EQ(sprite->height, 96);
    // The entry's "#FF8000" read as bytes: FF is 255, 80 is 128 and 00 is 0.
    EXPECT_EQ(sprite->color, Color::fromBytes(255, 128, 0));
}

TEST_F(BundleTest, AnAssetTheBundleLacksIsNullWithAWarning) {
    std::shared_ptr<Bundle> bundle = pip();
    LogCapture log;
    EXPECT_EQ(bundle->loadAsset<Template>("Tora"), nullptr);
    EXPECT_EQ(bundle->loadAsset<Sprite>("Stage0001"), nullptr);  // a scene is not a sprite
    EXPECT_TRUE(log.contains("[Bundle] 'pip' holds no template named 'Tora'"));
    // One warning for each of the two misses.
    EXPECT_EQ(log.count(LogLevel::Warning), 2);
}

TEST_F(BundleTest, UnloadKeepsWhatWasTakenOutUnlessAskedNotTo) {
    // Runs both ways on a new bundle, as an unloaded one gives out nothing more, whichever way it
    // was unloaded.
    for (bool keep : {true, false}) {
        std::shared_ptr<Bundle> bundle = pip();
        std::shared_ptr<const Template> made = bundle->loadAsset<Template>("Pip");
        std::shared_ptr<const Sprite> sprite = bundle->loadAsset<Sprite>("Pip");
        bundle->unload(keep);

        EXPECT_FALSE(bundle->isLoaded());
        LogCapture log;
        EXPECT_EQ(bundle->loadAsset<Template>("Pip"), nullptr) << keep;
        EXPECT_EQ(bundle->scene("Stage0001"), nullptr) << keep;
        // With keep false the shared pointers stay valid but what they point to is emptied: the
        // template reports that it isn't loaded and makes no object, and the sprite's width drops
        // from 128 to 0.
        EXPECT_EQ(made->loaded(), keep);
        EXPECT_EQ(engine.scenes().instantiate(*made) != nullptr, keep);
        EXPECT_EQ(sprite->width, keep ? 128 : 0);
    }
}

TEST_F(BundleTest, ASceneLoadsAdditivelyFromABundleAndIsGivenBackAfterwards) {
    SceneObject& before = engine.scenes().createObject("Hub");
    std::shared_ptr<Bundle> bundle = pip();
    std::shared_ptr<SceneOperation> operation = bundles.loadScene(*bundle, "Stage0001");
    ASSERT_NE(operation, nullptr);
    bundle->unload();  // the load asked for still goes in
    // The scene waits for the next step, so the operation can't be done yet.
    EXPECT_FALSE(operation->isDone());

    engine.step();
    EXPECT_TRUE(operation->isDone());
    Scene* stage = engine.scenes().getSceneByName("Stage0001");
    ASSERT_NE(stage, nullptr);
    // Loading adds a scene and replaces none: the one that holds Hub stays, and stays active,
    // which makes two.
    EXPECT_EQ(engine.scenes().sceneCount(), 2);
    EXPECT_NE(engine.scenes().activeScene(), stage);
    EXPECT_NE(engine.scenes().findObject("StageRoot/Goal"), nullptr);
    EXPECT_EQ(engine.scenes().findObject("Hub"), &before);

    // This step gives the scene back, after which the library must not find it by name any longer.
    engine.step();
    std::string error;
    EXPECT_EQ(engine.library().scene("Stage0001", error), nullptr);
}

TEST_F(BundleTest, ASceneTheBundleLacksIsNotLoaded) {
    std::shared_ptr<Bundle> bundle = pip();
    LogCapture log;
    EXPECT_EQ(bundles.loadScene(*bundle, "Stage0002"), nullptr);
    EXPECT_TRUE(log.contains("[BundlesModule] bundle 'pip' holds no scene named 'Stage0002'"));
    // Stepping shows that the failed call left nothing waiting to be loaded later.
    engine.step();
    EXPECT_EQ(engine.scenes().getSceneByName("Stage0002"), nullptr);
}

}  // namespace
}  // namespace engine
