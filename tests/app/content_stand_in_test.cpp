/*
 * Runs a local server that plays the content host and asks it for bundles through the engine's
 * real web requests. A test sets a fault on the bundle path, sends a HEAD for the size and a GET
 * for the bytes, and then compares the responses with the exchanges the server noted. Requests
 * move only while the web object is stepped, so each ask steps until its request is done. Taking
 * the exchanges empties the server's list, which lets a later check see just what came after the
 * previous one.
 */
#include "app/game_server_stand_in.h"

#include "engine/bundles/bundle_reader.h"
#include "engine/bundles/bundle_writer.h"
#include "engine/net/web_form.h"
#include "engine/net/web_requests.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/support/wait_for_work.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <span>

namespace app {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The stand-in with one packed bundle, "gao", asked for under the content
// server's own host name as a run asks for it.
class ContentStandInTest : public ::testing::Test {
protected:
    ContentStandInTest() {
        const std::vector<std::uint8_t> packed =
            engine::BundleWriter().add(engine::BundleAssetType::Template, "Gao", R"({"root": {"name": "Gao"}})").bytes();
        // Kept as a string because response bodies are compared with it directly.
        bundle.assign(packed.begin(), packed.end());
        // The server member is already built at this point, so the tests rely on it looking in the
        // folder later than its own construction.
        folder.put("gao", bundle);
    }

    // The stand-in's ports are read once it has its script.
    engine::WebRequest ask(bool head, const std::string& name, const engine::RequestLimits& limits = {}) {
        web.standIn("content.example", server.portFor(GameServerStandIn::cBundlePath));
        const std::string url = "http://content.example/bundles/" + name;
        engine::WebRequest request = head ? web.head(url, limits) : web.get(url, limits);
        // A request that never ends is reported here, and the unfinished request is still returned
        // to the caller.
        EXPECT_TRUE(engine::testing::stepUntilWorkEnds([&] { web.step(); }, [&] { return request.isDone(); }));
        return request;
    }

    // Comes before the server, which is built from its path.
    engine::testing::TempFolder folder;
    std::string bundle;
    GameServerStandIn server{GameServerRules(10, {}), GameServerFault::None, folder.path()};
    engine::WebRequests web;
};

TEST_F(ContentStandInTest, AnswersTheSizeAndTheBytesOfABundleItHoldsAnd404ForOneItDoesNot) {
    const engine::WebRequest size = ask(true, "gao");
    EXPECT_EQ(size.responseCode(), 200);
    // A HEAD has no body, so the header is the one place where the size can be read.
    EXPECT_EQ(size.header("Content-Length"), std::to_string(bundle.size()));
    EXPECT_EQ(size.body(), "");
    const engine::WebRequest download = ask(false, "gao");
    EXPECT_EQ(download.error(), "");
    EXPECT_EQ(download.body(), bundle);
    EXPECT_EQ(ask(true, "zou").responseCode(), 404);
    EXPECT_EQ(ask(false, "zou").responseCode(), 404);
    // The order is that of the asks above, since each ask finishes before the next begins.
    EXPECT_THAT(server.takeBundleExchanges(), ElementsAre("HEAD /bundles/gao 200", "GET /bundles/gao 200",
                                                          "HEAD /bundles/zou 404", "GET /bundles/zou 404"));
    EXPECT_TRUE(server.takeBundleExchanges().empty()) << "each exchange is told once";
}

// Each fault as the runner's --content-server sets it: the size question
// comes through whole where a server would send it, the download does not.
TEST_F(ContentStandInTest, EachFaultOnTheBundlesLeavesTheGameServerAlone) {
    engine::RequestLimits impatient;
    // The trickled and silent cases end only by running into a limit, so short ones keep the loop
    // quick.
    impatient.stallLimit = 1s;
    impatient.timeout = 3000ms;
    const struct {
        const char* mode;
        // 0 means that no response arrived at all, as with silent and refused.
        int sizeStatus;
        // A fragment of the error text; "onnect" matches whether the message writes the word with
        // a capital or not.
        const char* downloadError;
        const char* exchange;
    } cases[] = {
        {"error", 500, "500", "GET /bundles/gao 500"},
        {"cut", 200, "transfer closed", "GET /bundles/gao 200 (cut half way)"},
        {"trickled", 200, "too slow", "GET /bundles/gao 200 (trickled)"},
        {"silent", 0, "too slow", "GET /bundles/gao held, never answered"},
        {"refused", 0, "onnect", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        server.script(std::string(GameServerStandIn::cBundlePath), *GameServerStandIn::parseMode(c.mode));
        EXPECT_EQ(ask(true, "gao", impatient).responseCode(), c.sizeStatus);
        const engine::WebRequest download = ask(false, "gao", impatient);
        EXPECT_THAT(download.error(), HasSubstr(c.downloadError));
        // Taken in every round, so the refused case does not find entries left by the silent one.
        const std::vector<std::string> exchanges = server.takeBundleExchanges();
        if (c.exchange) {
            // The download was asked second, so its exchange is the last in the list.
            EXPECT_EQ(exchanges.back(), c.exchange);
        } else {
            EXPECT_TRUE(exchanges.empty()) << "nothing reached the server";
        }
        // Goes to the server's base URL while the bundle fault is still set, which shows that the
        // fault is bound to its path.
        engine::WebRequest version =
            web.post(server.baseUrl() + "/pipw/version/last", engine::WebForm().add("os", "android"));
        ASSERT_TRUE(engine::testing::stepUntilWorkEnds([&] { web.step(); }, [&] { return version.isDone(); }));
        EXPECT_EQ(version.responseCode(), 200);
    }
}

TEST_F(ContentStandInTest, GarbageIsNeverABundleTheEngineReadsAndItsSizeIsTheSizeThatFollows) {
    server.script(std::string(GameServerStandIn::cBundlePath), GameServerFault::Garbage);
    // Each round pairs one HEAD with the GET after it, so the sizes must agree even if the garbage
    // differs between rounds.
    for (int served = 0; served < 3; ++served) {
        SCOPED_TRACE(served);
        const engine::WebRequest size = ask(true, "gao");
        const engine::WebRequest download = ask(false, "gao");
        ASSERT_EQ(download.error(), "");
        EXPECT_EQ(size.header("Content-Length"), std::to_string(download.body().size()));
        // A view into the download's own body, without a copy, so the download has to stay alive
        // until the read is over.
        const auto bytes = std::as_bytes(std::span(download.body()));
        EXPECT_FALSE(engine::BundleReader::read(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
    }
}

}  // namespace
}  // namespace app
