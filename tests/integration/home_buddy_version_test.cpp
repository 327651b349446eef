#include "app/game_server_stand_in.h"
#include "core/game_utility_scene.h"
#include "home/home_stage.h"
#include "stage/sequence_data.h"
#include "tests/integration/interaction_fixture.h"
#include "ui/ui_manager_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace tw::testing {
namespace {

constexpr std::uint64_t cIntroduced = 0x800;
constexpr std::uint64_t cGiftGiven = 0x10000000;

// A returning player's visit to the buddy shop, over the runner's stand-in
// game server.
class HomeBuddyVersionTest : public InteractionTest {
protected:
    HomeStage& hub() { return *GameUtility::findComponent<HomeStage>(engine.scenes(), "HomeGround"); }
    // The answer comes on the server's thread: waited for by the wall clock.
    bool versionAnswered() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (hub().mLatestVersion == 0 && std::chrono::steady_clock::now() < deadline) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return hub().mLatestVersion != 0;
    }
    bool visitUntilDone(const engine::SequenceHandle& visit) {
        for (int frame = 0; frame < 2400 && !visit.isDone(); ++frame) {
            if (frame % 20 == 19) backKey();
            else step();
        }
        return visit.isDone();
    }
};

// The game is "0.1", which the server counts as 10: served as it is, the
// visit goes on to the keeper's gift; one past it, the keeper asks to update
// (11040) and the gift waits.
TEST_F(HomeBuddyVersionTest, TheStandInAsksForAnUpdateOnlyInItsUpdateMode) {
    struct Case {
        const char* mode;
        std::int32_t version;
        bool asksToUpdate;
    };
    for (const Case& c : {Case{"serve", 10, false}, Case{"update", 11, true}}) {
        SCOPED_TRACE(c.mode);
        gameServer.script("/pipw/version/last", *app::GameServerStandIn::parseMode(c.mode));
        ready("HomeStage");
        ASSERT_TRUE(versionAnswered());
        EXPECT_EQ(hub().mLatestVersion, c.version);
        progress().mProgress = (progress().mProgress | cIntroduced) & ~cGiftGiven;
        log.clear();
        ASSERT_TRUE(visitUntilDone(hub().startSequence(hub().seq_BuddyShop(-1), "test")));
        EXPECT_EQ(logged("[UIManagerWindow] message 11040"), c.asksToUpdate);
        EXPECT_EQ(progress().isProgress(cGiftGiven), !c.asksToUpdate);
    }
}

}  // namespace
}  // namespace tw::testing
