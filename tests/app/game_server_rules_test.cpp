/*
 * Feeds form fields straight into the rules behind the game server's paths and checks status and
 * body, with no network in between. One rules object is kept through a whole sequence, because
 * issued codes, registrations and used campaigns are remembered from one answer to the next. The
 * second test loads rules from files instead and covers the fallback for a file that cannot be
 * used.
 */
#include "app/game_server_rules.h"

#include "engine/storage/build_settings.h"
#include "tests/engine/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace app {
namespace {

// One run's friend codes and campaigns, step by step: each answer depends
// on what came before it.
TEST(GameServerRules, FriendCodesAndCampaignsFollowTheRunsHistory) {
    // The 7 comes back as the served version, and JACKPOT's 5 as its campaign_id.
    GameServerRules rules(7, {{"SPRING26", 0}, {"JACKPOT", 5}});
    const std::string codeA = GameServerRules::codeFor("alice");
    // The code depends on the user id alone, so the steps can name alice's code before it has been
    // issued.
    EXPECT_EQ(codeA, GameServerRules::codeFor("alice"));
    EXPECT_NE(codeA, GameServerRules::codeFor("bob"));

    struct Step {
        std::string path;
        GameServerRules::Fields fields;
        int status;
        std::string body;  // checked when not empty
    };
    // The order matters. Alice's count ends at 2 because only bob's first accepted try and carol's
    // are counted: the try before the issue (404), alice's own (403) and bob's repeat (409) add
    // nothing. The campaign steps carry no user id, so JACKPOT is used up for the whole run and
    // not per user.
    const Step steps[] = {
        {"/pipw/version/last", {{"os", "android"}}, 200, R"({"ver":"7"})"},
        {"/pipw/intro/regist", {{"user_id", "bob"}, {"code", codeA}}, 404, ""},  // not issued yet
        {"/pipw/intro/issue", {{"user_id", "alice"}}, 200, R"({"code":")" + codeA + R"(","count":"0"})"},
        {"/pipw/intro/regist", {{"user_id", "alice"}, {"code", codeA}}, 403, ""},  // her own
        {"/pipw/intro/regist", {{"user_id", "bob"}, {"code", codeA}}, 200, ""},
        {"/pipw/intro/regist", {{"user_id", "bob"}, {"code", codeA}}, 409, ""},  // once per user
        {"/pipw/intro/regist", {{"user_id", "carol"}, {"code", codeA}}, 200, ""},
        {"/pipw/intro/count", {{"user_id", "alice"}}, 200, R"({"code":")" + codeA + R"(","count":"2"})"},
        {"/pipw/campaign/regist", {{"code", "JACKPOT"}}, 200, R"({"campaign_id":"5"})"},
        {"/pipw/campaign/regist", {{"code", "JACKPOT"}}, 409, ""},  // each usable once
        {"/pipw/campaign/regist", {{"code", "GFTC_JACKPOT"}}, 404, ""},
        {"/pipw/version/last", {}, 400, ""},
        {"/pipw/intro/issue", {}, 400, ""},
        {"/pipw/intro/regist", {{"user_id", "bob"}}, 400, ""},
        {"/pipw/campaign/regist", {{"user_id", "bob"}}, 400, ""},
        {"/pipw/other", {{"os", "android"}}, 404, ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.path);
        const GameServerRules::Answer answer = rules.answer(step.path, step.fields);
        EXPECT_EQ(answer.status, step.status);
        // Refusals leave the body empty in the table, so for them the status alone is compared.
        if (!step.body.empty()) {
            EXPECT_EQ(answer.body, step.body);
        }
    }
}

// The build's "0.1" counts as 10: served as it is, a buddy-shop visit goes
// on to its gift and hints; one past it asks the player to update.
TEST(GameServerRules, TheGamesOwnVersionIsServedAndABrokenFileServesNoCampaigns) {
    ASSERT_EQ(engine::BuildSettings::current().version, "0.1");
    GameServerRules authored = GameServerRules::load(GameServerRules::defaultPath());
    const GameServerRules::Fields os = {{"os", "android"}};
    EXPECT_EQ(authored.answer("/pipw/version/last", os).body, R"({"ver":"10"})");
    // The third argument asks for a version one past the build's own: 10 becomes 11.
    EXPECT_EQ(authored.answer("/pipw/version/last", os, true).body, R"({"ver":"11"})");
    EXPECT_EQ(authored.answer("/pipw/campaign/regist", {{"code", "SPRING26"}}).status, 200);

    engine::testing::TempFolder folder;
    const auto broken = folder.path() / "game_server.json";
    // Well-formed JSON, but with a number where the campaigns belong, so the refusal comes from
    // the content and not from the syntax.
    std::ofstream(broken) << R"({"campaigns": 12})";
    GameServerRules fallback = GameServerRules::load(broken);
    // Loading still yields usable rules: the version is the build's 10, and SPRING26, accepted
    // above, is unknown here.
    EXPECT_EQ(fallback.answer("/pipw/version/last", os).body, R"({"ver":"10"})");
    EXPECT_EQ(fallback.answer("/pipw/campaign/regist", {{"code", "SPRING26"}}).status, 404);
}

}  // namespace
}  // namespace app
