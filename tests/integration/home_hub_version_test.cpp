/*
 * Points the build settings at a local scripted server, then loads the home scene and checks what
 * the hub posts for the latest version and what it makes of the answer. The server address has to
 * be in place before the load, because the hub asks as it starts.
 */
#include "home/home_stage.h"

#include "core/game_utility_scene.h"
#include "engine/storage/build_settings.h"
#include "online/network/network_request.h"
#include "tests/integration/world_fixture.h"
#include "tests/support/loopback_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace tw::testing {
namespace {

constexpr const char* cVersionPath = "/pipw/version/last";

// The hub asking a scripted server for the latest version as it starts.
class HomeHubVersionTest : public WorldTest {
protected:
    // Members are built before this body runs, so the server already has an address to give. The
    // current settings are copied and only the address replaced.
    HomeHubVersionTest() {
        engine::BuildSettings build = engine::BuildSettings::current();
        build.serverUrl = server.url("");
        engine::BuildSettings::setCurrent(std::move(build));
    }
    HomeStage& hub() { return *GameUtility::findComponent<HomeStage>(engine.scenes(), "HomeGround"); }
    bool enterUntilAnswered() {
        load("HomeStage");
        step();
        stepUntilWorkEnds([this] { return hub().isRequestDone(); });
        step(2);  // the version check reads the answer in its next frame
        // Done means finished, not succeeded: a refused connection returns true here too, and only
        // mLatestVersion tells the two apart.
        return hub().isRequestDone();
    }

    engine::testing::LoopbackServer server;
};

TEST_F(HomeHubVersionTest, AsksByItsPathAndFormAndKeepsTheAnsweredVersion) {
    // The version arrives as a JSON string and is kept as the number 15.
    server.script(cVersionPath, {.body = R"({"ver": "15"})", .contentType = "application/json"});
    ASSERT_TRUE(enterUntilAnswered());
    EXPECT_EQ(hub().mLatestVersion, 15);
    const std::vector<engine::testing::ReceivedRequest> asked = server.received();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].method, "POST");
    EXPECT_EQ(asked[0].path, cVersionPath);
    EXPECT_EQ(asked[0].body, "os=android");
}

TEST_F(HomeHubVersionTest, AnyFailedAnswerLeavesTheVersionUnknown) {
    struct Case {
        const char* name;
        engine::testing::ScriptedAnswer answer;
        bool refuse = false;
    };
    // Several failing answers still carry 15, so a hub that overlooked the failure would show 15
    // instead of 0.
    const std::vector<Case> cases{
        {"error status", {.status = 500, .body = R"({"ver": "15"})"}},
        {"garbage", {.body = "<html>not json"}},
        {"no ver", {.body = R"({"version": "15"})"}},
        {"ver not a number", {.body = R"({"ver": "fifteen"})"}},
        {"stall past the timeout", {.body = R"({"ver": "15"})", .delay = std::chrono::seconds(30)}},
        {"refused", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.script(cVersionPath, c.answer);
        // The server is not started again, so the refused case has to stay last.
        if (c.refuse) server.stop();
        ASSERT_TRUE(enterUntilAnswered());
        EXPECT_EQ(hub().mLatestVersion, 0);
        step(5);  // the hub plays on
    }
}

}  // namespace
}  // namespace tw::testing
