#include "app/runner.h"

#include "engine/storage/build_settings.h"
#include "tests/engine/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
}

// A server character wearing a server decoration, built into the demo
// scene, their bundles from the runner's stand-in content server. A trickled download gives up after a
// second below the build's slowest rate, not ten.
class ContentServerRun : public ::testing::Test {
protected:
    ContentServerRun() {
        engine::BuildSettings settings = engine::BuildSettings::current();
        settings.bundleSlowWindowSeconds = 1;
        engine::BuildSettings::setCurrent(settings);
    }
    ~ContentServerRun() override { engine::BuildSettings::resetCurrent(); }

    std::string showGao(const std::string& mode, const std::string& folder = "") {
        std::ostringstream out, err;
        const std::string dir = (data.path() / folder).string();
        const int code = runTiddlewhirl({"--scene", "demo", "--frames", "20", "--data", dir,
                                         "--character", "Gao", "--decor", "Hat_Crown", "--content-server", mode},
                                        out, err);
        EXPECT_EQ(code, 0) << err.str();
        return out.str();
    }

    engine::testing::TempFolder data;
};

TEST_F(ContentServerRun, AServerCharacterIsDownloadedOnceAndThenComesFromTheCache) {
    const std::string first = showGao("serve");
    EXPECT_NE(first.find("net: HEAD /bundles/gao 200\n"), std::string::npos) << first;
    EXPECT_NE(first.find("net: GET /bundles/gao 200\n"), std::string::npos) << first;
    EXPECT_NE(first.find("net: GET /bundles/hat_crown 200\n"), std::string::npos) << first;
    EXPECT_NE(first.find("chara: Gao loaded: Gao's model, picture Picture_Gao.png"), std::string::npos) << first;
    EXPECT_NE(first.find("chara: Hat_Crown loaded"), std::string::npos) << first;
    EXPECT_EQ(first.find(" warning: [RumbletManager]"), std::string::npos) << first;
    EXPECT_EQ(first.find("127.0.0.1"), std::string::npos) << "no line names the stand-in's port";

    const std::string second = showGao("serve");
    EXPECT_EQ(second.find("net: "), std::string::npos) << second;
    EXPECT_NE(second.find("chara: Gao loaded: Gao's model"), std::string::npos) << second;
    EXPECT_NE(second.find("chara: Hat_Crown loaded"), std::string::npos) << second;
}

// Whatever the content server does, the run ends with Gao in Pip's model
// and picture and without the crown, each said once, and a second run
// prints the same; the save and the cache are left as they were, so a run
// with the server back continues the game and downloads both.
TEST_F(ContentServerRun, EachFaultEndsInPipsModelWithNothingWornAndOneWarningEach) {
    for (const std::string mode : {"refused", "error", "silent", "trickled", "cut", "garbage"}) {
        SCOPED_TRACE(mode);
        const std::string first = showGao(mode, mode);
        EXPECT_NE(first.find("chara: Gao fell back to Pip's model and picture"), std::string::npos) << first;
        EXPECT_NE(first.find("chara: Hat_Crown not loaded; none worn"), std::string::npos) << first;
        EXPECT_EQ(count(first, "warning: [RumbletManager] Gao:"), 1u) << first;
        EXPECT_EQ(count(first, "warning: [RumbletManager] decoration 9:"), 1u) << first;
        EXPECT_NE(first.find("chara: ball Pip is now Gao"), std::string::npos);
        EXPECT_NE(first.find("run: ended"), std::string::npos);
        EXPECT_EQ(first.find("127.0.0.1"), std::string::npos) << first;
        EXPECT_EQ(showGao(mode, mode + "-again"), first);
        const std::string mended = showGao("serve", mode);
        EXPECT_NE(mended.find("[SequenceData] continued"), std::string::npos) << mended;
        EXPECT_NE(mended.find("net: GET /bundles/gao 200\n"), std::string::npos) << mended;
        EXPECT_NE(mended.find("chara: Gao loaded: Gao's model"), std::string::npos) << mended;
        EXPECT_NE(mended.find("chara: Hat_Crown loaded"), std::string::npos) << mended;
    }
}

TEST_F(ContentServerRun, TheUpdateModeIsTheGameServersAlone) {
    std::ostringstream out, err;
    EXPECT_EQ(runTiddlewhirl({"--content-server", "update"}, out, err), 2);
    EXPECT_NE(err.str().find("--content-server expects serve, refused"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace app
