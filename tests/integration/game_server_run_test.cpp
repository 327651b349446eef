#include "app/runner.h"

#include "tests/engine/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

std::string runHome(const std::string& mode, const std::string& frames) {
    // A new folder for every run, removed on return, so the second run of a mode starts as a new
    // player too.
    engine::testing::TempFolder data;
    const std::string dir = data.path().string();
    std::ostringstream out, err;
    const int code = runTiddlewhirl(
        {"--scene", "HomeStage", "--frames", frames, "--data", dir, "--game-server", mode}, out, err);
    EXPECT_EQ(code, 0) << err.str();
    return out.str();
}

// A new player's hub asks for the version at its start; whatever the
// server does, the hub plays on, the trace shows the request's end, and
// a second run prints the same.
TEST(GameServerRun, TheHubsVersionCheckEndsInASetFrameWhateverTheServerDoes) {
    struct Case {
        std::string mode;
        std::string frames;
        std::string end;
    };
    const Case cases[] = {
        {"serve", "30", "net: POST /pipw/version/last 200"},
        {"update", "30", "net: POST /pipw/version/last 200"},
        {"garbage", "30", "net: POST /pipw/version/last 200"},
        {"error", "30", "net: POST /pipw/version/last 500"},
        {"refused", "30", "net: POST /pipw/version/last 1 (no answer)"},
        {"cut", "30", "net: POST /pipw/version/last 1 (no answer)"},
        {"silent", "960", "net: POST /pipw/version/last -1 (timed out)"},
    };
    // Six modes end their request within 30 frames; the silent one must run until the timeout,
    // hence 960.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::string first = runHome(c.mode, c.frames);
        EXPECT_NE(first.find("net: POST /pipw/version/last sent"), std::string::npos) << first;
        EXPECT_NE(first.find(c.end), std::string::npos) << first;
        // Shows that the hub ran to its end even when the request failed.
        EXPECT_NE(first.find("run: ended"), std::string::npos);
        EXPECT_EQ(first.find("127.0.0.1"), std::string::npos);
        EXPECT_EQ(runHome(c.mode, c.frames), first);
    }
}

TEST(GameServerRun, UnknownModesAreRefusedOnTheCommandLine) {
    for (std::vector<std::string_view> args : {std::vector<std::string_view>{"--game-server", "flaky"},
                                               std::vector<std::string_view>{"--ads", "maybe"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(runTiddlewhirl(args, out, err), 2);
        // The message must name the option that was refused, --game-server or --ads.
        EXPECT_NE(err.str().find(std::string(args[0])), std::string::npos);
    }
}

}  // namespace
}  // namespace app
