/*
 * Drives the hub's friend code sequences against a scripted server on the loopback and checks both
 * the fields they leave on the hub and the requests the server received. A test scripts an answer
 * for a path, starts a sequence and steps frames until it ends, then reads the outcome from the
 * hub. The fixture points the build settings at its own server before the hub boots. Received
 * requests pile up in order over a test, so a second request is read at index 1.
 */
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/build_settings.h"
#include "online/network/network_request.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "tests/home/home_hub_fixture.h"
#include "tests/support/loopback_server.h"
#include "tests/support/wait_for_work.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace tw {
namespace {

using engine::testing::LoopbackServer;
using engine::testing::ScriptedAnswer;

// A failed issue shows the EN text of row 15010 in place of a code, so the failure tests look for
// "no server" in mFriendCode.
constexpr std::string_view cTable =
    "id,JP,EN\n"
    "#\n"
    "15010,,no server\n";

ScriptedAnswer json(std::string body) { return {.body = std::move(body), .contentType = "application/json"}; }

// A hub whose request object talks to a scripted loopback server.
class FriendCodeRequestTest : public testing::HomeHubTest {
protected:
    // The server is a member and so exists before this body asks for its address. The table is
    // loaded after bootHub(), which loads one of its own.
    FriendCodeRequestTest() {
        engine::BuildSettings settings;
        settings.serverUrl = server.url("");
        engine::BuildSettings::setCurrent(settings);
        bootHub();
        UIMessages::loadFromText(Language::EN, cTable);
        home->mSequenceData = world->getSequenceData();
        home->mNetworkRequest = &home->sceneObject().addComponent<NetworkRequest>();
    }
    // The current settings are static and would outlive the fixture, leaving later tests with the
    // address of a server that is gone.
    ~FriendCodeRequestTest() override { engine::BuildSettings::resetCurrent(); }

    // The assertion returns from this helper only, so after a timeout the calling test still goes
    // on to its own checks.
    void run(engine::Sequence sequence) {
        const engine::SequenceHandle handle = home->startSequence(std::move(sequence), "request");
        ASSERT_TRUE(engine::testing::stepUntilWorkEnds([&] { step(); }, [&] { return handle.isDone(); }));
    }

    LoopbackServer server;
};

TEST_F(FriendCodeRequestTest, IssueReadsTheCodeAndACountSentAsText) {
    server.script("/pipw/intro/issue", json(R"({"code":"AB12","count":"3"})"));
    run(home->seq_IssueFriendCode("42"));
    EXPECT_TRUE(home->mFriendCodeIssued);
    EXPECT_EQ(home->mFriendCode, "AB12");
    EXPECT_EQ(home->mFriendCount, 3);
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].method, "POST");
    EXPECT_EQ(server.received()[0].body, "user_id=42");
}

TEST_F(FriendCodeRequestTest, AnIssueWithoutCountKeepsTheCountAndLettersReadAsZero) {
    // A count other than zero tells "left alone" from "cleared": the missing field keeps 5, while
    // "three" is read as 0.
    home->mFriendCount = 5;
    server.script("/pipw/intro/issue", json(R"({"code":"AB12"})"));
    run(home->seq_IssueFriendCode("42"));
    EXPECT_TRUE(home->mFriendCodeIssued);
    EXPECT_EQ(home->mFriendCount, 5);
    server.script("/pipw/intro/issue", json(R"({"code":"AB12","count":"three"})"));
    run(home->seq_IssueFriendCode("42"));
    EXPECT_EQ(home->mFriendCount, 0);
}

TEST_F(FriendCodeRequestTest, FailedIssuesShowTheFailureAndCountNothing) {
    const std::vector<std::pair<std::string, ScriptedAnswer>> failures = {
        {"404", {.status = 404}},
        {"garbage", json("<html>")},
        {"200 without a code", json(R"({"count":"3"})")},
        {"a code that is no text", json(R"({"code":12,"count":"3"})")},
    };
    for (const auto& [why, answer] : failures) {
        // Leftovers of an earlier success, which each failure has to clear: 4 becomes 0 and true
        // becomes false.
        home->mFriendCount = 4;
        home->mFriendCodeIssued = true;
        server.script("/pipw/intro/issue", answer);
        run(home->seq_IssueFriendCode("42"));
        EXPECT_FALSE(home->mFriendCodeIssued) << why;
        EXPECT_EQ(home->mFriendCode, "no server") << why;
        EXPECT_EQ(home->mFriendCount, 0) << why;
    }
}

TEST_F(FriendCodeRequestTest, AStalledIssueGivesUpAfterFifteenSeconds) {
    server.script("/pipw/intro/issue", {.body = "{}", .delay = std::chrono::milliseconds(60000)});
    const engine::SequenceHandle handle = home->startSequence(home->seq_IssueFriendCode("42"), "issue");
    // With a timeout of 15 s this is 15 * 60 - 5 = 895 frames, just short of the limit; the ten
    // after it pass the limit while the server still holds its answer back.
    step(int(NetworkRequest::cTimeout * 60.0f) - 5);
    EXPECT_FALSE(handle.isDone());
    step(10);
    EXPECT_TRUE(handle.isDone());
    EXPECT_EQ(home->mFriendCode, "no server");
    server.stop();
}

TEST_F(FriendCodeRequestTest, RegistSucceedsOnA200OnlyAndSendsTheCodeWhole) {
    // The body is no JSON on purpose: the status alone decides.
    server.script("/pipw/intro/regist", {.status = 200, .body = "not json at all"});
    run(home->seq_RegistFriendCode("42", "A&B C=1"));
    EXPECT_TRUE(home->mFriendRegistSucceeded);
    ASSERT_EQ(server.received().size(), 1u);
    // The code's own "&", space and "=" are escaped, or "A&B C=1" would break up into further form
    // fields.
    EXPECT_EQ(server.received()[0].body, "user_id=42&code=A%26B%20C%3D1");
    server.script("/pipw/intro/regist", {.status = 409});
    // An empty code is still sent, as a field with no value.
    run(home->seq_RegistFriendCode("42", ""));
    EXPECT_FALSE(home->mFriendRegistSucceeded);
    EXPECT_EQ(server.received()[1].body, "user_id=42&code=");
}

TEST_F(FriendCodeRequestTest, CountReadsItsAnswerAndFailsToZero) {
    server.script("/pipw/intro/count", json(R"({"count":"6"})"));
    run(home->seq_CountFriendCode("42"));
    EXPECT_EQ(home->mFriendCount, 6);
    // The 6 from the first answer must not survive the failed request.
    server.script("/pipw/intro/count", {.status = 500});
    run(home->seq_CountFriendCode("42"));
    EXPECT_EQ(home->mFriendCount, 0);
}

TEST_F(FriendCodeRequestTest, ARegistTypedDuringTheIssueReadsItsOwnAnswer) {
    server.script("/pipw/intro/issue",
                  {.body = R"({"code":"AB12","count":"2"})", .contentType = "application/json",
                   .delay = std::chrono::milliseconds(300)});
    server.script("/pipw/intro/regist", {.status = 404});
    const engine::SequenceHandle issue = home->startSequence(home->seq_IssueFriendCode("42"), "issue");
    // The regist starts and ends inside the 300 ms the issue is held back, so two requests are
    // open at once and each has to get its own answer.
    run(home->seq_RegistFriendCode("42", "ZZ"));
    EXPECT_FALSE(home->mFriendRegistSucceeded);
    // Proves the overlap: had the issue ended already, the checks below would say nothing about
    // mixed answers.
    EXPECT_FALSE(issue.isDone());
    ASSERT_TRUE(engine::testing::stepUntilWorkEnds([&] { step(); }, [&] { return issue.isDone(); }));
    EXPECT_TRUE(home->mFriendCodeIssued);
    EXPECT_EQ(home->mFriendCode, "AB12");
    EXPECT_EQ(home->mFriendCount, 2);
}

TEST_F(FriendCodeRequestTest, TheUserIdStaysTheSameAcrossRequests) {
    const std::string first = home->getUserID();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(home->getUserID(), first);
}

}  // namespace
}  // namespace tw
