/*
 * Follows a bundle request from its address to a loaded bundle or an error, against a real
 * loopback server and temporary package and cache folders. A request does its work while the
 * engine is stepped, so the tests ask, step until it is done, and then look at the progress, the
 * error, the bundle, the cache and the log. Packaged addresses are read from the package folder
 * and never cached, while downloads are cached under their address and version. Failures also end
 * at progress one, with a reason and no bundle.
 */
#include "engine/base/log.h"
#include "engine/bundles/bundle_reader.h"
#include "engine/net/web_requests.h"
#include "engine/storage/build_settings.h"
#include "tests/engine/bundles/bundles_fixture.h"
#include "tests/support/loopback_server.h"
#include "tests/support/wait_for_work.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using testing::LoopbackServer;
using testing::ScriptedAnswer;

// Server answers hold their body as a string. Building it from the range keeps zero bytes, which a
// bundle's binary header and lengths contain.
std::string text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

class BundleRequestTest : public testing::BundlesTest {
protected:
    ScriptedAnswer pipAnswer() const { return {.body = text(testing::pipBundle()), .contentType = "application/octet-stream"}; }

    // Tells a download from a cache hit by what reached the server. Adding the comparison counts 1
    // for a GET and 0 for other methods.
    int gets(const LoopbackServer& server) const {
        int count = 0;
        for (const auto& received : server.received()) count += received.method == "GET";
        return count;
    }
};

TEST_F(BundleRequestTest, APackageAddressLoadsFromTheFolderInTheBackgroundPhase) {
    // The two packaged forms: pip is one packed file, usa a folder of loose JSON files sorted by
    // asset type. Both must load through the same kind of address.
    writePackaged("pip", testing::pipBundle());
    writePackaged("usa/templates/Usa.json", R"({"root": {"name": "Usa"}})");
    writePackaged("usa/sprites/Usa.json", R"({"width": 8, "height": 8})");

    for (const char* name : {"pip", "usa"}) {
        // The application path in the address need not exist; what follows "/assets/" is looked up
        // in the package folder.
        BundleRequest request = bundles.request(std::string("jar:file:///data/app/tiddlewhirl.apk!/assets/") + name, 10);
        // Asking does not load anything yet. The step below does, and a single one is enough as no
        // network is involved.
        EXPECT_FALSE(request.isDone()) << name;
        EXPECT_EQ(request.progress(), 0.0f) << name;
        engine.step();
        ASSERT_TRUE(request.isDone()) << name;
        EXPECT_EQ(request.progress(), 1.0f) << name;
        EXPECT_EQ(request.error(), "") << name;
        ASSERT_NE(request.bundle(), nullptr) << name;
        EXPECT_EQ(request.bundle()->name(), name);
    }
    EXPECT_FALSE(std::filesystem::exists(mRoot / "cache"));  // packaged bundles are never copied
}

TEST_F(BundleRequestTest, ADownloadIsCachedAndLoadsFromTheCacheWithTheServerStopped) {
    LoopbackServer server;
    server.script("/gao", pipAnswer());
    const std::string url = server.url("/gao");

    BundleRequest first = bundles.request(url, 10);
    float last = first.progress();
    // Checked after every step: progress may stand still but not fall, and it reaches 1 no sooner
    // than the request is done, so a caller may take 1 as the end.
    const auto step = [&] {
        engine.step();
        EXPECT_GE(first.progress(), last);
        EXPECT_TRUE(first.isDone() || first.progress() < 1.0f);
        last = first.progress();
    };
    ASSERT_TRUE(testing::stepUntilWorkEnds(step, [&] { return first.isDone(); }));
    EXPECT_EQ(first.error(), "");
    ASSERT_NE(first.bundle(), nullptr);
    EXPECT_TRUE(bundles.cache().holds(url, 10));
    first.release();

    // With the server stopped the second request can succeed from the cache alone, and the GET
    // count at the end stays at 1.
    server.stop();
    BundleRequest again = bundles.request(url, 10);
    // One step is enough for a cached bundle, as for a packaged one.
    engine.step();
    ASSERT_TRUE(again.isDone());
    EXPECT_EQ(again.error(), "");
    ASSERT_NE(again.bundle(), nullptr);
    EXPECT_EQ(again.bundle()->names(BundleAssetType::Template), std::vector<std::string>{"Pip"});
    EXPECT_EQ(gets(server), 1);
}

TEST_F(BundleRequestTest, ANewVersionIsFetchedAgainAndReplacesTheCachedOne) {
    LoopbackServer server;
    server.script("/gao", pipAnswer());
    const std::string url = server.url("/gao");
    // Version 10 is fetched, then served from the cache, and 11 is fetched again, which makes two
    // GETs for three requests.
    for (std::uint32_t version : {10u, 10u, 11u}) {
        BundleRequest request = bundles.request(url, version);
        ASSERT_TRUE(stepUntilDone(request));
        EXPECT_EQ(request.error(), "");
    }
    EXPECT_EQ(gets(server), 2);
    // One address keeps one version: storing 11 removes 10.
    EXPECT_FALSE(bundles.cache().holds(url, 10));
    EXPECT_TRUE(bundles.cache().holds(url, 11));

    // With the cache emptied, version 11 has to be fetched once more although it was held a moment
    // ago.
    ASSERT_TRUE(bundles.cache().clearAll());
    BundleRequest afterClear = bundles.request(url, 11);
    ASSERT_TRUE(stepUntilDone(afterClear));
    EXPECT_EQ(gets(server), 3);
}

TEST_F(BundleRequestTest, EveryFailedLoadEndsAtProgressOneWithAReasonAndCachesNothing) {
    LoopbackServer server;
    std::vector<std::uint8_t> cut = testing::pipBundle();
    // The server sends this shortened body as a complete answer, so the transfer succeeds and the
    // bundle's own size check must catch it. In "/dropped" the connection ends after 20 bytes and
    // the transfer itself fails.
    cut.resize(cut.size() - 3);
    server.script("/good", pipAnswer());
    server.script("/garbage", {.body = "<html>not a bundle</html>"});
    server.script("/cut", {.body = text(cut)});
    server.script("/dropped", {.body = text(testing::pipBundle()), .cutAfterBytes = 20});
    // The checksum a caller would pass along is the one the reader reports for the same bytes.
    const std::uint32_t checksum = BundleReader::read(testing::pipBundle()).value().checksum;
    struct Case {
        const char* path;
        std::uint32_t checksum;
        const char* reason;
    };
    // The reasons come from different stages: the server's status, the reader, the transfer and
    // the comparison with the expected checksum. The last case fetches a sound bundle and is off
    // by one in the checksum alone.
    const std::vector<Case> cases = {
        {"/missing", 0, "404"},
        {"/garbage", 0, "not a bundle: bad magic"},
        {"/cut", 0, "not a bundle: payload is"},
        {"/dropped", 0, "transfer closed"},
        {"/good", checksum + 1, "checksum 0x"},
    };
    for (const Case& c : cases) {
        const std::string url = server.url(c.path);
        // A new capture for each case, so a warning from an earlier address can't satisfy the log
        // check.
        LogCapture log;
        BundleRequest request = bundles.request(url, 10, c.checksum);
        ASSERT_TRUE(stepUntilDone(request)) << c.path;
        EXPECT_EQ(request.progress(), 1.0f) << c.path;
        EXPECT_THAT(request.error(), HasSubstr(c.reason)) << c.path;
        EXPECT_EQ(request.bundle(), nullptr) << c.path;
        // Holds for "/good" as well, whose bytes arrive whole and readable: a bundle with the
        // wrong checksum must not stay in the cache, or a later request would find it there.
        EXPECT_FALSE(bundles.cache().holds(url, 10)) << c.path;
        EXPECT_TRUE(log.contains("[BundleRequest] cannot load " + url + ": ")) << c.path;
    }

    // The same address with the right checksum now loads, so the failure above was due to the
    // checksum and not to the answer.
    BundleRequest matching = bundles.request(server.url("/good"), 10, checksum);
    ASSERT_TRUE(stepUntilDone(matching));
    EXPECT_EQ(matching.error(), "");
}

TEST_F(BundleRequestTest, AStalledDownloadFailsWithinItsLimit) {
    LoopbackServer server;
    server.script("/stall", {.body = text(testing::pipBundle()), .delay = 5s});
    // A module of its own, since the limits are part of the options it is made with. The answer is
    // held back for 5 seconds against a stall limit of 1, so the limit is reached well before the
    // body comes.
    BundlesModule patient(engine, {.packageFolder = mRoot / "package",
                                   .cacheFolder = mRoot / "cache",
                                   .limits = RequestLimits{.stallLimit = 1s}});
    BundleRequest request = patient.request(server.url("/stall"), 10);
    ASSERT_TRUE(stepUntilDone(request));
    EXPECT_EQ(request.progress(), 1.0f);
    // Any text will do here; what matters is that the request ends and says something.
    EXPECT_FALSE(request.error().empty());
    server.stop();
}

// A body trickled at 8 bytes a second never stalls outright; the build's
// deadline or its slowest rate ends it.
TEST_F(BundleRequestTest, ATrickledDownloadEndsAtTheBuildsDeadlineOrItsSlowestRate) {
    LoopbackServer server;
    server.script("/trickle", {.body = text(testing::pipBundle()), .trickle = {{.bytes = 4, .every = 500ms}}});
    struct Case {
        const char* label;
        BuildSettings build;
        const char* reason;
    };
    // Each case leaves just one limit within reach. The first allows 1 byte a second, which the 8
    // of the trickle meet, so the one second deadline ends it. The second has a deadline of 60
    // seconds, but 8 bytes a second fall short of the 1024 asked for over a one second window.
    const Case cases[] = {
        {"deadline", {.bundleDeadlineSeconds = 1, .bundleMinBytesPerSecond = 1, .bundleSlowWindowSeconds = 60},
         "timed out"},
        {"slowest rate", {.bundleDeadlineSeconds = 60, .bundleMinBytesPerSecond = 1024, .bundleSlowWindowSeconds = 1},
         "too slow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        BuildSettings::setCurrent(c.build);
        // No limits are given in the options, so the build settings made current just before
        // decide them. A new module for each case lets the changed settings take hold.
        BundlesModule module(engine, {.packageFolder = mRoot / "package", .cacheFolder = mRoot / "cache"});
        BundleRequest request = module.request(server.url("/trickle"), 10);
        ASSERT_TRUE(stepUntilDone(request));
        EXPECT_THAT(request.error(), HasSubstr(c.reason));
        EXPECT_FALSE(module.cache().holds(server.url("/trickle"), 10));
    }
    // The current settings are shared by the whole process and would otherwise reach the tests
    // that run after this one.
    BuildSettings::resetCurrent();
    server.stop();
}

TEST_F(BundleRequestTest, RefusedAddressesAreDoneAtOnce) {
    // The bundle really is there, so the bare "pip" and the address that climbs with ".." are
    // refused for their form and not because nothing was found.
    writePackaged("pip", testing::pipBundle());
    const std::vector<std::string> urls = {
        "file:///etc/passwd",
        "file://" + (mRoot / "package" / ".." / "cache" / "x").string(),
        "jar:file:///x.apk!/assets/../pip",
        "ftp://example.com/pip",
        "pip",
    };
    for (const std::string& url : urls) {
        LogCapture log;
        BundleRequest request = bundles.request(url, 10);
        // No step has run yet: a refused address is settled inside the request call, unlike a
        // missing bundle, which takes a step to fail.
        EXPECT_TRUE(request.isDone()) << url;
        EXPECT_EQ(request.progress(), 1.0f) << url;
        EXPECT_THAT(request.error(), HasSubstr("refused: ")) << url;
        EXPECT_EQ(request.bundle(), nullptr) << url;
        // One refusal gives one warning, so a caller's log isn't filled twice for the same
        // address.
        EXPECT_EQ(log.count(LogLevel::Warning), 1) << url;
    }
    // Inside the package folder a file address is fine.
    BundleRequest inside = bundles.request("file://" + (mRoot / "package" / "pip").string(), 0);
    // An accepted address goes the usual way and needs a step before its result can be read.
    engine.step();
    EXPECT_EQ(inside.error(), "");
}

TEST_F(BundleRequestTest, AMissingOrBrokenPackagedBundleFails) {
    // Both bundles are folders of loose files with well-formed JSON. The faults lie in the
    // content, an unknown component type and a width of 0, and so show up when the bundle is
    // built.
    writePackaged("bad/templates/Bad.json", R"({"root": {"name": "Bad", "components": [{"type": "NoSuchType"}]}})");
    writePackaged("badsprite/sprites/Pip.json", R"({"width": 0, "height": 4})");
    struct Case {
        const char* name;
        const char* reason;
    };
    for (const Case& c : std::vector<Case>{{"absent", "no packaged bundle"},
                                          {"bad", "bundles/bad/templates/Bad.json: object 'Bad'"},
                                          {"badsprite", "bundles/badsprite/sprites/Pip: width and height must be"}}) {
        LogCapture log;
        BundleRequest request = bundles.request(std::string("jar:file:///x.apk!/assets/") + c.name, 0);
        // These addresses are valid, so the request is taken on and fails during the step, the
        // missing bundle included.
        engine.step();
        ASSERT_TRUE(request.isDone()) << c.name;
        EXPECT_EQ(request.progress(), 1.0f) << c.name;
        EXPECT_THAT(request.error(), HasSubstr(c.reason)) << c.name;
    }
}

TEST_F(BundleRequestTest, AnUnusableCachedCopyIsDroppedAndFetchedAgain) {
    LoopbackServer server;
    server.script("/gao", pipAnswer());
    const std::string url = server.url("/gao");
    // The cache takes any bytes without reading them as a bundle, which lets the test plant a bad
    // copy under the right address and version. It is found out when it is loaded.
    ASSERT_TRUE(bundles.cache().store(url, 10, std::vector<std::uint8_t>{'j', 'u', 'n', 'k'}));

    LogCapture log;
    BundleRequest request = bundles.request(url, 10);
    // More than one step may be needed, because the request falls back to the network after the
    // cached copy fails.
    ASSERT_TRUE(stepUntilDone(request));
    EXPECT_EQ(request.error(), "");
    EXPECT_TRUE(log.contains("is unusable"));
    EXPECT_EQ(gets(server), 1);
    // The planted bytes must be gone, replaced by the downloaded bundle, or each later request
    // would fetch it again.
    EXPECT_TRUE(bundles.cache().load(url, 10).value() == testing::pipBundle());
}

TEST_F(BundleRequestTest, ReleasingADownloadInFlightCancelsIt) {
    LoopbackServer server;
    server.script("/slow", {.body = text(testing::pipBundle()), .delay = 3s});
    BundleRequest request = bundles.request(server.url("/slow"), 10);
    // The step starts the transfer. With the answer held back for 3 seconds it can't finish before
    // the release below.
    engine.step();
    EXPECT_EQ(bundles.web().inFlight(), 1u);
    request.release();
    // The transfer is gone after one more step, without waiting for the answer.
    engine.step();
    EXPECT_EQ(bundles.web().inFlight(), 0u);
    EXPECT_TRUE(request.isDone());  // an empty handle
    EXPECT_FALSE(bundles.cache().holds(server.url("/slow"), 10));
    server.stop();
}

TEST_F(BundleRequestTest, AHandleThatOutlivesItsModuleEndsFailed) {
    LoopbackServer server;
    server.script("/slow", {.body = text(testing::pipBundle()), .delay = 3s});
    // Declared outside the block, so the handle lives on when the module that serves it is
    // destroyed with the download still running.
    BundleRequest request;
    {
        BundlesModule shortLived(engine, {.packageFolder = mRoot / "package", .cacheFolder = mRoot / "cache"});
        request = shortLived.request(server.url("/slow"), 10);
        engine.step();
    }
    // No step follows the module's end, so the module must settle its open requests as it goes.
    // Otherwise a caller that waits on isDone would wait forever.
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.progress(), 1.0f);
    EXPECT_EQ(request.error(), "released");
    server.stop();
}

TEST_F(BundleRequestTest, ASharedWebServiceIsSteppedByItsOwner) {
    LoopbackServer server;
    server.script("/gao", pipAnswer());
    // Declared before the module, which uses it by reference, so it is destroyed after the module.
    WebRequests web;
    BundlesModule shared(engine, web, {.packageFolder = mRoot / "package", .cacheFolder = mRoot / "cache"});
    BundleRequest request = shared.request(server.url("/gao"), 10);
    // Both need a step: the web service moves the transfer, and the engine moves the request that
    // waits for it. A module with a service of its own gets by with the engine's step alone.
    const auto step = [&] {
        web.step();
        engine.step();
    };
    ASSERT_TRUE(testing::stepUntilWorkEnds(step, [&] { return request.isDone(); }));
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(&shared.web(), &web);
}

}  // namespace
}  // namespace engine
