/*
 * Plays the stage map's download path against a loopback server: stages 80, 75 and 300 are asked
 * for from the home scene, and the scripted answer decides whether the player ends up in the stage
 * or back at home. The fixture points the build settings' bundle URL at the server, and each test
 * scripts a path under /bundles before it calls continueNextStage. Log lines mark how far the
 * sequence has got; scenes, panel and bundle state are checked between those marks, and the back
 * key then starts the stage.
 */
#include "tests/integration/stage_map_fixture.h"

#include "bosses/boss_hawk.h"
#include "bosses/boss_shou.h"
#include "engine/storage/build_settings.h"
#include "engine/ui/text_label.h"
#include "screens/ui_messages.h"
#include "online/bundles/bundle_manager.h"
#include "tests/online/bundles_fixture.h"
#include "tests/support/loopback_server.h"

#include <chrono>
#include <thread>

namespace tw {
namespace {

using namespace std::chrono_literals;
using engine::testing::LoopbackServer;
using engine::testing::ScriptedAnswer;

// The content server on loopback; a download gives up after a second
// without a byte, so no case waits long.
class StageMapBundleTest : public testing::StageMapTest {
protected:
    // The body cap of 1 << 20 is 1,048,576 bytes, so a packed test bundle has to fit within it to
    // load.
    static constexpr engine::RequestLimits cImpatient{.maxBodyBytes = 1 << 20,
                                                      .stallLimit = std::chrono::seconds(1),
                                                      .connectTimeout = std::chrono::milliseconds(1000)};
    // The server is a member, so it is constructed after the base class but before this body runs,
    // which is why its URL can be read here.
    StageMapBundleTest() : StageMapTest({.bundles = {.limits = cImpatient}}) {
        engine::BuildSettings settings = engine::BuildSettings::current();
        settings.bundleServerUrl = server.url("/bundles");
        engine::BuildSettings::setCurrent(settings);
    }
    // The current build settings are shared beyond this object, so the loopback URL must not
    // outlive the fixture.
    ~StageMapBundleTest() override { engine::BuildSettings::resetCurrent(); }

    // Searches everything logged since the last clear, so a line left from an earlier pass would
    // end the wait at once.
    bool waitFor(std::string_view line) {
        return stepUntilWorkEnds([this, line] { return log.contains(line); });
    }
    // From home to stage 80, whose island scenes come in a bundle.
    void leaveHomeFor80() {
        load("HomeStage");
        map().continueNextStage(80, 9999);
    }

    LoopbackServer server;
};

TEST_F(StageMapBundleTest, ABundledStageShowsTheGaugeLoadsFromTheBundleAndReleasesIt) {
    const std::string island = testing::packedBundle("island");
    server.script("/bundles/island", {.body = island, .contentType = "application/octet-stream"});
    leaveHomeFor80();
    // Stops while the download is still on, which is when the panel and its gauge can be seen; by
    // the tap line further down the panel is hidden again.
    ASSERT_TRUE(waitFor("[StageManager] gauge "));
    const engine::Transform& panel = *map().transform().find("Canvas/SelectStartStage");
    EXPECT_TRUE(panel.sceneObject().activeSelf());
    EXPECT_EQ(GameUtility::findComponent<engine::TextLabel>(panel, "SubText")->text(), UIMessages::getText(49) + "\n ");
    EXPECT_TRUE(panel.find("GaugeBG")->sceneObject().activeSelf());
    ASSERT_TRUE(waitFor("[StageManager] tap to start"));
    EXPECT_TRUE(loaded("Stage0080"));
    EXPECT_FALSE(loaded("HomeStage"));
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Stage0080");
    EXPECT_FALSE(BundleManager::GetInstance().isHeld(BundleID::Stages_Island)) << "released once loaded";
    EXPECT_FALSE(panel.sceneObject().activeSelf()) << "hidden once the bundle is in";
    back();
    ASSERT_TRUE(waitFor("[World] stage 80 starts"));
}

TEST_F(StageMapBundleTest, ARefusedCutOrStalledDownloadEndsWarnedInTheHomeHub) {
    const std::string island = testing::packedBundle("island");
    // The cases fail by an error status, by a body that ends at half its length, and by an answer
    // held for 1500 ms, past the 1000 ms stall limit. Each must give both warnings and leave
    // HomeStage loaded.
    const struct {
        const char* name;
        ScriptedAnswer answer;
    } cases[] = {
        {"refused", {.status = 403}},
        {"cut", {.body = island, .contentType = "application/octet-stream", .cutAfterBytes = island.size() / 2}},
        {"stalled", {.body = island, .delay = 1500ms}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.script("/bundles/island", c.answer);
        leaveHomeFor80();
        ASSERT_TRUE(waitFor("[StageManager] tap to start"));
        EXPECT_TRUE(log.contains("[StageManager] seq_loadScene: bundle island did not load"));
        EXPECT_TRUE(log.contains("[StageManager] seq_loadScene: Stage0080 did not load"));
        EXPECT_TRUE(loaded("HomeStage"));
        // The back key answers the tap prompt here; with no stage 80 to enter, what starts is
        // 9999, the home hub.
        back();
        ASSERT_TRUE(waitFor("[StageManager] stage 9999 started"));
        // The next pass waits for the same tap line, so this one's must be gone by then.
        log.clear();
    }
    server.stop();
}

// The boss stages come in their themes' bundles like any other.
TEST_F(StageMapBundleTest, EachBossStageLoadsFromItsThemesBundleAndStartsWithItsBoss) {
    // firstNews is the line that shows the stage running: for 75 the hawk's own, for 300 the
    // world's.
    const struct {
        int stage;
        const char* bundle;
        BundleID id;
        const char* firstNews;
    } cases[] = {
        {75, "canyon", BundleID::Stages_Canyon, "[BossHawk] holds the ball"},
        {300, "miyako", BundleID::Stages_Miyako, "[World] stage 300 starts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bundle);
        server.script(std::string("/bundles/") + c.bundle,
                      {.body = testing::packedBundle(c.bundle), .contentType = "application/octet-stream"});
        load("HomeStage");
        map().continueNextStage(c.stage, 9999);
        ASSERT_TRUE(waitFor("[StageManager] tap to start"));
        const std::string scene = StageManager::getStageSceneName(c.stage);
        EXPECT_TRUE(loaded(scene));
        EXPECT_EQ(engine.scenes().activeScene()->name(), scene);
        EXPECT_FALSE(BundleManager::GetInstance().isHeld(c.id)) << "released once loaded";
        back();
        ASSERT_TRUE(waitFor(c.firstNews));
        EXPECT_EQ(world()->getStageID(), c.stage);
        if (c.stage == 75) {
            EXPECT_NE(GameUtility::findComponent<BossHawk>(engine.scenes(), "BossHawk"), nullptr);
        } else {
            EXPECT_NE(GameUtility::findComponent<BossShou>(engine.scenes(), "BossShou"), nullptr);
        }
        EXPECT_FALSE(log.contains("[BossHawk] no ")) << "every named object in place";
        log.clear();
    }
}

}  // namespace
}  // namespace tw
