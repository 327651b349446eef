#include "tests/integration/stage_map_fixture.h"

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
    static constexpr engine::RequestLimits cImpatient{.maxBodyBytes = 1 << 20,
                                                      .stallLimit = std::chrono::seconds(1),
                                                      .connectTimeout = std::chrono::milliseconds(1000)};
    StageMapBundleTest() : StageMapTest({.bundles = {.limits = cImpatient}}) {
        engine::BuildSettings settings = engine::BuildSettings::current();
        settings.bundleServerUrl = server.url("/bundles");
        engine::BuildSettings::setCurrent(settings);
    }
    ~StageMapBundleTest() override { engine::BuildSettings::resetCurrent(); }

    // Frames with a short real pause, as the downloads need; bounded.
    bool waitFor(std::string_view line) {
        for (int frame = 0; frame < 4000 && !log.contains(line); ++frame) {
            step();
            std::this_thread::sleep_for(1ms);
        }
        return log.contains(line);
    }
    // From home to stage 80, whose island scenes come in a bundle.
    void leaveHomeFor80() {
        load("HomeStage");
        map().continueNextStage(80, 9999);
    }

    LoopbackServer server;
};

TEST_F(StageMapBundleTest, ABundledStageShowsTheGaugeLoadsFromTheBundleAndReleasesIt) {
    const std::string island = testing::authoredBundle("island");
    server.script("/bundles/island", {.body = island, .contentType = "application/octet-stream"});
    leaveHomeFor80();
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
    const std::string island = testing::authoredBundle("island");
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
        back();
        ASSERT_TRUE(waitFor("[StageManager] stage 9999 started"));
        log.clear();
    }
    server.stop();
}

}  // namespace
}  // namespace tw
