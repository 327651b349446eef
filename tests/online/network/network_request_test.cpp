#include "online/network/network_request.h"

#include "app/game_server_stand_in.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/build_settings.h"
#include "tests/support/loopback_server.h"
#include "tests/support/wait_for_work.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tw {
namespace {

using app::GameServerFault;
using app::GameServerRules;
using app::GameServerStandIn;
using Answer = std::shared_ptr<const NetworkExchange>;

// Replaces the process-wide settings. Requests sent afterwards use the new address, even from a
// component that already exists.
void pointServerAt(const std::string& url) {
    engine::BuildSettings settings;
    settings.serverUrl = url;
    engine::BuildSettings::setCurrent(settings);
}

// A request object on a bare engine, talking to the stand-in at an address
// written as the settings file writes it, with a trailing slash.
class NetworkRequestTest : public ::testing::Test {
protected:
    // The server answers 12 as its version and 3 as the campaign id for SPRING26, the values the
    // tests read back.
    explicit NetworkRequestTest(GameServerFault fault = GameServerFault::None)
        : server(GameServerRules(12, {{"SPRING26", 3}}), fault) {
        pointServerAt(server.baseUrl() + "/");
    }
    ~NetworkRequestTest() override { engine::BuildSettings::resetCurrent(); }

    bool stepUntilDone(const Answer& answer) {
        return engine::testing::stepUntilWorkEnds([&] { engine.step(); }, [&] { return answer->isDone(); });
    }

    // Fields come as a list of pairs because the body must keep their order, which a sorted map
    // would lose. Every call reuses the one component.
    Answer send(const std::string& path, std::vector<std::pair<std::string, std::string>> fields) {
        request.init(path, false);
        for (auto& [name, value] : fields) request.addField(name, value);
        return request.execute();
    }

    // Members are destroyed in reverse order, so the engine and its request go first, while the
    // server is still there.
    GameServerStandIn server;
    engine::Engine engine;
    NetworkRequest& request = engine.scenes().createObject("Net").addComponent<NetworkRequest>();
};

TEST_F(NetworkRequestTest, EachPathSendsItsFieldsInOrderAndReadsItsAnswer) {
    Answer version = send("/pipw/version/last", {{"os", "android"}});
    ASSERT_TRUE(stepUntilDone(version));
    EXPECT_TRUE(version->isSucceed());
    EXPECT_EQ(version->parseBody("ver"), 12);
    EXPECT_EQ(version->getBody("ver"), "12");

    // This id tests the encoding: the minus stays, the space becomes %20 rather than a plus, and
    // the ampersand becomes %26, since a raw one would start a new field.
    Answer issued = send("/pipw/intro/issue", {{"user_id", "-1234 5&6"}});
    ASSERT_TRUE(stepUntilDone(issued));
    const std::string code = issued->getBody("code");
    EXPECT_EQ(code, GameServerRules::codeFor("-1234 5&6"));
    EXPECT_EQ(issued->parseBody("count"), 0);

    // Uses the code from the previous answer, so this step depends on that one having finished.
    Answer registered = send("/pipw/intro/regist", {{"user_id", "friend"}, {"code", code}});
    ASSERT_TRUE(stepUntilDone(registered));
    EXPECT_EQ(registered->getLastResult(), 200);

    request.init("/pipw/campaign/regist", false).addField("code", "SPRING26").addInt("tries", -5);
    Answer campaign = request.execute();
    ASSERT_TRUE(stepUntilDone(campaign));
    EXPECT_EQ(campaign->parseBody("campaign_id"), 3);

    const auto received = server.received();
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[0].path, "/pipw/version/last");
    EXPECT_EQ(received[0].body, "os=android");
    EXPECT_EQ(received[1].body, "user_id=-1234%205%266");
    EXPECT_EQ(received[2].body, "user_id=friend&code=" + code);
    EXPECT_EQ(received[3].path, "/pipw/campaign/regist");
    EXPECT_EQ(received[3].body, "code=SPRING26&tries=-5");
}

TEST_F(NetworkRequestTest, InitStartsAFreshRequestWithOnlyItsOwnFields) {
    Answer first = send("/pipw/version/last", {{"os", "android"}});
    ASSERT_TRUE(stepUntilDone(first));
    // init() alone must already clear the component: not done, result 0 and no "ver" left from the
    // first answer.
    request.init("/pipw/intro/issue", false).addField("user_id", "u1");
    EXPECT_FALSE(request.isDone());
    EXPECT_EQ(request.getLastResult(), 0);
    EXPECT_FALSE(request.isExist("ver"));
    Answer second = request.execute();
    ASSERT_TRUE(stepUntilDone(second));
    EXPECT_TRUE(request.isSucceed());
    EXPECT_TRUE(request.isExist("code"));
    EXPECT_EQ(server.received().back().body, "user_id=u1");
    EXPECT_EQ(first->parseBody("ver"), 12);  // the first caller's answer stays its own
}

// Whatever comes back, the request ends done, nothing thrown, and the
// getters read their fallbacks.
TEST_F(NetworkRequestTest, HostileAnswersEachEndDoneWithTheirResult) {
    struct Case {
        GameServerFault fault;
        std::int32_t result;
        std::int32_t ver;  // parseBody("ver")
    };
    // Cut and oversized bodies count as unanswered, result 1. A redirect is reported as 302 and
    // not followed. Unexpected JSON keeps its 200 but reads as 0, while a number in place of a
    // text still parses to 12. The last, faultless row shows that the component still works after
    // all the others.
    const Case cases[] = {
        {GameServerFault::ErrorStatus, 500, 0},  {GameServerFault::Redirect, 302, 0},
        {GameServerFault::Cut, 1, 0},            {GameServerFault::NotJson, 200, 0},
        {GameServerFault::Array, 200, 0},        {GameServerFault::NumbersForTexts, 200, 12},
        {GameServerFault::Oversized, 1, 0},      {GameServerFault::Nested, 200, 0},
        {GameServerFault::None, 200, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        server.script("/pipw/version/last", c.fault);
        Answer answer = send("/pipw/version/last", {{"os", "android"}});
        ASSERT_TRUE(stepUntilDone(answer));
        EXPECT_EQ(answer->getLastResult(), c.result);
        EXPECT_EQ(answer->parseBody("ver"), c.ver);
        EXPECT_EQ(answer->getBody("code"), "");
    }
}

TEST_F(NetworkRequestTest, AnswersArrivingInEitherOrderReachTheirOwnCallers) {
    engine::testing::LoopbackServer loopback;
    pointServerAt(loopback.url(""));
    // The 300 ms delay makes /slow answer last in both passes, so in the first pass the answers
    // arrive in the reverse of the order sent.
    loopback.script("/slow", {.body = R"({"who":"slow"})", .delay = std::chrono::milliseconds(300)});
    loopback.script("/fast", {.body = R"({"who":"fast"})"});
    for (const auto& [firstPath, secondPath] : {std::pair{"/slow", "/fast"}, std::pair{"/fast", "/slow"}}) {
        SCOPED_TRACE(firstPath);
        Answer first = send(firstPath, {});
        // Starts the second request on the same component while the first is still open. The first
        // answer must neither be dropped nor receive the second's body.
        Answer second = send(secondPath, {});
        ASSERT_TRUE(stepUntilDone(first));
        ASSERT_TRUE(stepUntilDone(second));
        EXPECT_EQ(first->getBody("who"), std::string(firstPath).substr(1));
        EXPECT_EQ(second->getBody("who"), std::string(secondPath).substr(1));
        EXPECT_EQ(request.getBody("who"), std::string(secondPath).substr(1));  // the queries read the latest
    }
}

TEST(NetworkRequestAddress, OnlyHttpsOrTheLoopbackIsTaken) {
    struct Case {
        std::string url;
        std::optional<std::string> base;
    };
    const Case cases[] = {
        {"https://game.example/", "https://game.example"},
        {"https://game.example", "https://game.example"},
        {"http://127.0.0.1:8080//", "http://127.0.0.1:8080"},
        {"http://127.0.0.1", "http://127.0.0.1"},
        {"http://127.0.0.10:80", std::nullopt},
        {"http://localhost:80", std::nullopt},
        {"http://game.example", std::nullopt},
        {"ftp://game.example", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        pointServerAt(c.url);
        EXPECT_EQ(NetworkRequest::serverBase(), c.base) << c.url;
    }
    engine::BuildSettings::resetCurrent();
}

TEST_F(NetworkRequestTest, AnAddressNotTakenEndsUnansweredWithOneErrorLine) {
    pointServerAt("http://game.example/");
    std::vector<std::string> errors;
    const int sink = engine::Log::addSink([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) errors.emplace_back(message);
    });
    Answer answer = send("/pipw/version/last", {{"os", "android"}});
    engine::Log::removeSink(sink);
    // No frame has been stepped, so the request must have ended inside execute(), before anything
    // reached the server.
    EXPECT_TRUE(answer->isDone());
    EXPECT_EQ(answer->getLastResult(), 1);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(server.received().empty());
}

TEST_F(NetworkRequestTest, AnInactiveRequestObjectEndsUnansweredAtOnce) {
    // With its object inactive the request has to finish within the call too, or a caller polling
    // isDone() would never get an end.
    request.sceneObject().setActive(false);
    engine::LogCapture log;
    Answer answer = send("/pipw/version/last", {{"os", "android"}});
    EXPECT_TRUE(answer->isDone());
    EXPECT_EQ(answer->getLastResult(), 1);
    EXPECT_TRUE(server.received().empty());
}

class RefusedNetworkRequestTest : public NetworkRequestTest {
protected:
    // The fault goes to the server's constructor, because the fixture has built the server before
    // a test body could script anything.
    RefusedNetworkRequestTest() : NetworkRequestTest(GameServerFault::Refused) {}
};

TEST_F(RefusedNetworkRequestTest, ARefusedConnectionEndsUnanswered) {
    Answer answer = send("/pipw/version/last", {{"os", "android"}});
    ASSERT_TRUE(stepUntilDone(answer));
    EXPECT_EQ(answer->getLastResult(), 1);
    EXPECT_FALSE(answer->isSucceed());
}

// The limit is on unscaled time, so a paused or hurried game gives up after
// the same 15 seconds; frames of 1/60 s, without a real pause between them.
TEST_F(NetworkRequestTest, AServerThatHoldsTheAnswerTimesOutAfter15SecondsOfUnscaledTime) {
    for (GameServerFault fault : {GameServerFault::Silent, GameServerFault::Trickled}) {
        server.script("/pipw/version/last", fault);
        // If the limit ran on scaled time, scale 0 would never reach it and scale 2 would reach it
        // after 7.5 seconds.
        for (float scale : {1.0f, 0.0f, 2.0f}) {
            SCOPED_TRACE(scale);
            engine::Time::setTimeScale(scale);
            const double start = engine::Time::realtimeExact();
            Answer answer = send("/pipw/version/last", {{"os", "android"}});
            while (!answer->isDone() && engine::Time::realtimeExact() - start < 16.0) engine.step();
            // The loop also stops at 16 seconds, so a missing timeout fails here instead of
            // hanging the test.
            EXPECT_TRUE(answer->isDone());
            EXPECT_EQ(answer->getLastResult(), -1);
            EXPECT_GT(engine::Time::realtimeExact() - start, 15.0);
            // Time advances in whole frames, so the end may come slightly after the limit; two
            // frames are allowed, about 15.03 seconds.
            EXPECT_LT(engine::Time::realtimeExact() - start, 15.0 + 2.0 / 60.0);
        }
    }
    // The time scale is global and would otherwise stay at 2 for later tests.
    engine::Time::setTimeScale(1.0f);
}

}  // namespace
}  // namespace tw
