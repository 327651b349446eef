/*
 * Follows bundles from the load call to the asset taken out of them: names and addresses, packaged
 * loads, downloads, the cache and failures. LoadAsset() returns a record, and a load that has work
 * to do finishes only while the engine steps, which is why the tests wait with stepUntil(). The
 * manager's own queries describe the latest load, while a returned record stays with the load it
 * came from. The fixture's loopback server notes each request, which lets the tests prove that a
 * load did or did not use the network.
 */
#include "online/bundles/bundle_manager.h"

#include "app/demo_module.h"
#include "engine/base/log.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "tests/online/bundles_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

TEST(BundleManagerNames, FileNamesVersionsAndAddresses) {
    struct Case {
        BundleID id;
        const char* name;
        std::uint32_t version;
    };
    // Ids without a bundle, including the out-of-range 53, all give "INVALID" and version 0.
    // Hat_FlowerClown gives "hat_flower", so a file name cannot be derived from the enumerator's
    // spelling.
    const std::vector<Case> cases = {
        {BundleID::Invalid, "INVALID", 0},         {BundleID::Chara_Pip, "pip", 10},
        {BundleID::Chara_Usa, "usa", 10},          {BundleID::_PACKAGED_, "INVALID", 0},
        {BundleID::Chara_Gao, "gao", 10},          {BundleID::Chara_Hyou, "hyou", 10},
        {BundleID::Hat_Academy, "hat_academy", 10}, {BundleID::AngelWing, "angelwing", 10},
        {BundleID::Hat_FlowerClown, "hat_flower", 10}, {BundleID::Stages_Canyon, "canyon", 10},
        {BundleID::Stages_Miyako, "miyako", 10},   {static_cast<BundleID>(53), "INVALID", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BundleManager::getBundleName(c.id), c.name) << static_cast<int>(c.id);
        EXPECT_EQ(BundleManager::getBundleVersion(c.id), c.version) << static_cast<int>(c.id);
    }
    engine::BuildSettings settings;
    // Both trailing slashes are dropped before the name is joined with a single one, giving
    // "/bundles/gao".
    settings.bundleServerUrl = "https://content.example/bundles//";
    engine::BuildSettings::setCurrent(settings);
    EXPECT_EQ(BundleManager::getBundleAddress(BundleID::Chara_Gao), "https://content.example/bundles/gao");
    // Tora's address points into the app's own package, so the server url in the settings plays no
    // part in it.
    EXPECT_THAT(BundleManager::getBundleAddress(BundleID::Chara_Tora), ::testing::MatchesRegex("jar:file://.*!/assets/tora"));
    engine::BuildSettings::resetCurrent();
}

class BundleManagerTest : public testing::GameBundlesTest {
protected:
    // The base fixture is complete before this member is initialised, so the manager is first
    // requested when an engine already exists.
    BundleManager& manager = BundleManager::GetInstance();
};

TEST_F(BundleManagerTest, OneManagerKeptAcrossScenesThatAnswersAtOnceWhenThereIsNothingToLoad) {
    EXPECT_EQ(&BundleManager::GetInstance(), &manager);
    EXPECT_FALSE(manager.IsLoaded());  // before any load

    // Loading Invalid ends inside the call, as a failure. IsLoaded() therefore means finished, not
    // successful, and callers need IsLoadSucceed() as well.
    std::shared_ptr<const BundleLoadRecord> invalid = manager.LoadAsset(BundleID::Invalid);
    EXPECT_TRUE(manager.IsLoaded());
    EXPECT_FALSE(manager.IsLoadSucceed());
    EXPECT_TRUE(invalid->isLoaded());
    // Asking for an asset of a bundle that is not held gives null, and unloading such a bundle is
    // allowed.
    EXPECT_EQ(manager.GetAsset<engine::Template>("Gao", BundleID::Chara_Gao), nullptr);
    manager.UnloadAsset(BundleID::Chara_Gao);
    manager.UnloadAll();

    engine.add<app::DemoModule>();
    std::string error;
    // A Single load replaces the current scene, yet the manager's object must still be found
    // afterwards and be the same instance.
    ASSERT_TRUE(engine.scenes().loadSceneNow("demo", engine::LoadMode::Single, error)) << error;
    engine.step();
    EXPECT_NE(engine.scenes().findObject(BundleManager::cObjectName), nullptr);
    EXPECT_EQ(&BundleManager::GetInstance(), &manager);
    EXPECT_TRUE(server.received().empty());
}

TEST_F(BundleManagerTest, APackagedBundleLoadsWithoutAsking) {
    manager.LoadAsset(BundleID::Chara_Pip);
    EXPECT_FALSE(manager.IsLoaded());
    ASSERT_TRUE(stepUntil([&] { return manager.IsLoaded(); }));
    EXPECT_TRUE(manager.IsLoadSucceed());
    EXPECT_EQ(manager.getContentSize(), 0);
    EXPECT_TRUE(server.received().empty());

    std::shared_ptr<const engine::Template> pip = manager.GetAsset<engine::Template>("Pip_White", BundleID::Chara_Pip);
    ASSERT_NE(pip, nullptr);
    // The template and the sprite share the name "Pip_White", so the requested type is part of the
    // lookup.
    EXPECT_NE(manager.GetAsset<engine::Sprite>("Pip_White", BundleID::Chara_Pip), nullptr);
    {
        engine::LogCapture log;
        EXPECT_EQ(manager.GetAsset<engine::Template>("Nobody", BundleID::Chara_Pip), nullptr);
    }

    // Again while held: at once, without a load.
    manager.LoadAsset(BundleID::Chara_Pip);
    EXPECT_TRUE(manager.IsLoadSucceed());

    manager.UnloadAsset(BundleID::Chara_Pip);
    EXPECT_FALSE(manager.isHeld(BundleID::Chara_Pip));
    EXPECT_NE(engine.scenes().instantiate(*pip), nullptr);  // what was taken stays usable
}

TEST_F(BundleManagerTest, AServerBundleIsSizedDownloadedCachedAndThenLoadsFromTheCacheAlone) {
    const std::string gao = testing::packedBundle("gao");
    servePacked("gao");
    manager.LoadAsset(BundleID::Chara_Gao);
    std::vector<float> progress;
    ASSERT_TRUE(stepUntil([&] {
        // Progress is sampled at every check of the wait, and the sorted test below then shows
        // that it never moved backwards.
        progress.push_back(manager.getProgress());
        return manager.IsLoaded();
    }));
    ASSERT_TRUE(manager.IsLoadSucceed());
    EXPECT_EQ(manager.getContentSize(), static_cast<std::int32_t>(gao.size()));
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // Progress stays below 1 even after the load has finished, so a wait for 1.0 would never end;
    // IsLoaded() is the signal to use.
    EXPECT_LT(manager.getProgress(), 1.0f);
    // HEAD supplies the content size, GET the bundle itself.
    EXPECT_EQ(requests("HEAD"), 1);
    EXPECT_EQ(requests("GET"), 1);
    EXPECT_NE(manager.GetAsset<engine::Template>("Gao_Red", BundleID::Chara_Gao), nullptr);
    // A cache entry is looked up by address and version together, here version 10.
    EXPECT_TRUE(bundles.cache().holds(BundleManager::getBundleAddress(BundleID::Chara_Gao), 10));

    manager.UnloadAll();
    // With the server stopped, only the cache can satisfy the second load. The size is then 0, as
    // nothing is to be downloaded, and the request total stays at the first load's HEAD and GET.
    server.stop();
    manager.LoadAsset(BundleID::Chara_Gao);
    ASSERT_TRUE(stepUntil([&] { return manager.IsLoaded(); }));
    EXPECT_TRUE(manager.IsLoadSucceed());
    EXPECT_EQ(manager.getContentSize(), 0);
    EXPECT_EQ(requests("HEAD") + requests("GET"), 2);
}

TEST_F(BundleManagerTest, EveryBrokenDownloadEndsAsAFailedLoadWithItsReason) {
    std::string cut = testing::packedBundle("gao");
    serve("refused/kero", {.status = 403});
    serve("garbage/kero", {.body = "<html>not a bundle</html>"});
    serve("cut/kero", {.body = cut, .cutAfterBytes = cut.size() / 2});
    // Five seconds is beyond the fixture's limits of one second without a byte and two in all, so
    // the load gives up before this answer comes.
    serve("stalled/kero", {.body = cut, .delay = 5s});
    struct Case {
        const char* path;
        const char* logged;
    };
    // The expected prefix tells the stage that failed. A refused, stalled or unreachable server
    // already fails the header request, while garbage and a cut body pass it and fail in the
    // download.
    const std::vector<Case> cases = {
        {"refused", "[BundleManager] header error : "},
        {"garbage", "[BundleManager] error : "},
        {"cut", "[BundleManager] error : "},
        {"stalled", "[BundleManager] header error : "},
        {"stopped", "[BundleManager] header error : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        engine::BuildSettings settings;
        // Each case has a folder of its own, so no two share an address or a cache entry.
        // "stopped" bypasses the test server and relies on nothing listening on port 1.
        settings.bundleServerUrl =
            std::string(c.path) == "stopped" ? "http://127.0.0.1:1" : server.url("/bundles/" + std::string(c.path));
        engine::BuildSettings::setCurrent(settings);
        const std::string address = BundleManager::getBundleAddress(BundleID::Chara_Kero);
        engine::LogCapture log;
        std::shared_ptr<const BundleLoadRecord> load = manager.LoadAsset(BundleID::Chara_Kero);
        ASSERT_TRUE(stepUntil([&] { return load->isLoaded(); }));
        EXPECT_FALSE(manager.IsLoadSucceed());
        EXPECT_FALSE(manager.isHeld(BundleID::Chara_Kero));
        EXPECT_FALSE(bundles.cache().holds(address, 10));
        EXPECT_TRUE(log.contains(c.logged)) << c.logged;
        // Only failures of the download stage are expected to name the address in the log.
        if (std::string(c.logged) == "[BundleManager] error : ") {
            EXPECT_TRUE(log.contains(" / path: " + address));
        }
    }
    server.stop();
}

// Waits watch the load they started: a later, quicker load moves the shared
// result but not the earlier load's own record.
TEST_F(BundleManagerTest, EachLoadKeepsItsOwnRecord) {
    // The delay keeps this load unfinished while the next two calls are made.
    serve("gao", {.body = testing::packedBundle("gao"), .delay = 100ms});
    std::shared_ptr<const BundleLoadRecord> gao = manager.LoadAsset(BundleID::Chara_Gao);
    std::shared_ptr<const BundleLoadRecord> joined = manager.LoadAsset(BundleID::Chara_Gao);
    EXPECT_EQ(gao, joined);  // one download for one bundle
    // This load ends at once and becomes the latest, so the manager reports loaded while gao's
    // record is still open.
    manager.LoadAsset(BundleID::Invalid);
    EXPECT_TRUE(manager.IsLoaded());
    EXPECT_FALSE(gao->isLoaded());
    ASSERT_TRUE(stepUntil([&] { return gao->isLoaded(); }));
    EXPECT_TRUE(gao->isSucceed());
    EXPECT_EQ(manager.GetResult(), BundleLoadRecord::cFailed);  // still the latest load's
    EXPECT_EQ(requests("GET"), 1);
}

TEST_F(BundleManagerTest, ALoadStoppedWithItsObjectEndsFailed) {
    serve("gao", {.body = testing::packedBundle("gao"), .delay = 2s});
    std::shared_ptr<const BundleLoadRecord> gao = manager.LoadAsset(BundleID::Chara_Gao);
    engine::LogCapture log;
    // Destroying the object must close the open record within the call, with no step in between.
    // Otherwise code waiting on isLoaded() would wait forever.
    engine.scenes().destroy(manager.sceneObject());
    EXPECT_TRUE(gao->isLoaded());
    EXPECT_FALSE(gao->isSucceed());
    EXPECT_TRUE(log.contains("[BundleManager] load of Chara_Gao stopped before it finished"));
    EXPECT_NE(&BundleManager::GetInstance(), &manager);  // a new one on first use
    engine.step();
    server.stop();
}

}  // namespace
}  // namespace tw
