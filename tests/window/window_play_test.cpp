/*
 * Drives the game in a window on an X server of the test's own and checks it against headless runs
 * of the same program. The fixture starts the server, then a client connection to it; the tests
 * launch the game, follow its progress by polling the text it prints to a file, and send input
 * through xdotool. The long test compares the window's pixels with a headless capture, plays into
 * the tutorial, closes the window and replays the recorded input, expecting the same trace. A last
 * test runs without a display.
 */
#include "child_process.h"
#include "x_client.h"
#include "xvfb_server.h"

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace tw_test {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

// Generous: a loaded machine runs several suites beside this one.
constexpr seconds cBound{60};
constexpr const char* cScreen = "540x960";
// The window, the capture and the replay share this clock, the seed and the screen size, so that
// their pictures and traces can be compared.
constexpr const char* cClock = "2040-01-02T03:04:05";
// The title's start button at 540x960: (270, 125) from the lower left, so
// window row 959 - 125.
constexpr int cStartX = 270;
constexpr int cStartRow = 834;

// A file that does not exist yet reads as an empty string, which lets waitFor poll before the game
// has created it.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

bool waitFor(const fs::path& file, const std::string& needle, seconds bound = cBound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < end) {
        if (readText(file).find(needle) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// The trace without its closing lines, which only the live play prints.
std::vector<std::string> frameLines(const std::string& trace) {
    std::vector<std::string> out;
    for (const std::string& line : lines(trace)) {
        if (line.ends_with(" app: quit") || line.ends_with(" run: ended")) continue;
        out.push_back(line);
    }
    return out;
}

// A folder of the test's own, gone afterwards.
class WindowPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tw-window-XXXXXX").string();
        // mkdtemp replaces the XXXXXX inside pattern itself, so pattern names the new folder
        // afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        mDir = pattern;
        fs::create_directories(mDir / "data");
        std::string error;
        mX = XvfbServer::start((mDir / "xvfb.log").string(), error);
        ASSERT_TRUE(mX) << error;
        mClient = XClient::open(mX->display());
        ASSERT_TRUE(mClient) << "no connection to " << mX->display();
    }
    void TearDown() override {
        // The client goes before the server: Xlib ends the whole process when it finds its
        // connection broken. The game is a local of the test body, so it is already gone by now.
        mClient.reset();
        mX.reset();
        std::error_code ignored;
        fs::remove_all(mDir, ignored);
    }

    std::unique_ptr<ChildProcess> startWindow() {
        return std::make_unique<ChildProcess>(
            std::vector<std::string>{TW_TIDDLEWHIRL, "--window", "--screen", cScreen, "--seed", "3", "--clock", cClock,
                                     "--data", (mDir / "data").string(), "--record", (mDir / "play.txt").string()},
            env(), (mDir / "live.txt").string(), (mDir / "live-err.txt").string());
    }
    // Our server only, even on a desktop with a display of its own.
    std::vector<std::string> env() const { return {"DISPLAY=" + mX->display(), "WAYLAND_DISPLAY"}; }
    // True only for exit code 0; a timeout gives nullopt, which does not equal 0.
    bool xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        return runToEnd(args, env(), (mDir / "xdotool.txt").string(), (mDir / "xdotool.txt").string(), cBound) == 0;
    }
    std::string live() const { return readText(mDir / "live.txt"); }

    fs::path mDir;
    std::unique_ptr<XvfbServer> mX;
    std::unique_ptr<XClient> mClient;
};

// The offscreen capture of the title at rest, drawn headless.
std::vector<std::uint8_t> headlessTitle(const fs::path& dir) {
    fs::create_directories(dir);
    // 200 is both the frame count and the captured frame, hence capture_00200.png below.
    const auto ran = runToEnd({TW_TIDDLEWHIRL, "--screen", cScreen, "--seed", "3", "--clock", cClock, "--frames", "200",
                               "--capture", "200", "--data", dir.string()},
                              {}, (dir / "out.txt").string(), (dir / "err.txt").string(), cBound);
    if (ran != 0) return {};
    int width = 0, height = 0, channels = 0;
    stbi_uc* rgba = stbi_load((dir / "capture_00200.png").c_str(), &width, &height, &channels, 4);
    if (!rgba) return {};
    // Top-down RGB, as the window's pixels come.
    std::vector<std::uint8_t> rgb;
    // Copies three of every four bytes, dropping alpha.
    for (int i = 0; i < width * height; ++i) rgb.insert(rgb.end(), rgba + i * 4, rgba + i * 4 + 3);
    stbi_image_free(rgba);
    return rgb;
}

int largestDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    // 256 is more than two bytes can differ by, so pictures of unequal size fail whatever limit
    // the caller sets.
    if (a.size() != b.size()) return 256;
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(int(a[i]) - int(b[i])));
    return largest;
}

TEST_F(WindowPlayTest, ShowsTheFrameTakesClicksAndKeysAndItsRecordReplaysHeadless) {
    const std::vector<std::uint8_t> title = headlessTitle(mDir / "capture");
    ASSERT_FALSE(title.empty()) << readText(mDir / "capture" / "err.txt");

    auto game = startWindow();
    ASSERT_TRUE(game->started());
    const auto window = mClient->waitForWindow("Tiddlewhirl", cBound);
    ASSERT_TRUE(window) << readText(mDir / "live-err.txt");
    const std::string id = std::to_string(*window);
    // The position is relative to the window, with rows counted from its top, unlike the
    // lower-left origin of the record.
    auto click = [&](int x, int row) {
        return xdotool({"mousemove", "--window", id, std::to_string(x), std::to_string(row), "click", "1"});
    };

    // The title is still once its buttons show: the window holds the same picture the capture does.
    ASSERT_TRUE(waitFor(mDir / "live.txt", "[UIManagerTitle] buttons shown")) << live();
    // Starts above the limit so that the loop grabs at least one picture.
    int difference = 256;
    // The printed line and the drawn frame need not arrive together, so grabbing goes on until the
    // picture matches or ten seconds are over.
    for (auto end = std::chrono::steady_clock::now() + seconds(10);
         difference > 2 && std::chrono::steady_clock::now() < end;) {
        const auto shown = mClient->grab(*window);
        ASSERT_TRUE(shown);
        // Width and height go into one number: 540 by 960 gives 540960.
        ASSERT_EQ(shown->width * 1000 + shown->height, 540 * 1000 + 960);
        difference = largestDifference(shown->rgb, title);
    }
    EXPECT_LE(difference, 2) << "largest channel difference from the capture";

    ASSERT_TRUE(click(cStartX, cStartRow));
    ASSERT_TRUE(waitFor(mDir / "live.txt", "[Prologue] page 1 of 7")) << live();
    // A page takes a tap only a while after it begins: tap until the next one shows.
    for (int page = 2; page <= 8; ++page) {
        // Round 8 has no page of its own: it taps page 7 away and looks for the end of the story.
        const std::string next = page <= 7 ? "page " + std::to_string(page) + " of 7" : "[Prologue] the story is over";
        const auto end = std::chrono::steady_clock::now() + cBound;
        // The output file only grows during the play, so a page that came up early is still found
        // and gets no extra tap.
        while (live().find(next) == std::string::npos && std::chrono::steady_clock::now() < end) {
            // The middle of the 540 by 960 window.
            ASSERT_TRUE(click(270, 479));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        ASSERT_NE(live().find(next), std::string::npos) << live();
    }
    // The tutorial's first talk window ends by the back key.
    ASSERT_TRUE(waitFor(mDir / "live.txt", "[UIManagerWindow] message 10001")) << live();
    // The key goes to whichever window has the focus, so --sync waits for the focus to arrive
    // before Escape is sent.
    ASSERT_TRUE(xdotool({"windowfocus", "--sync", id, "key", "Escape"}));
    ASSERT_TRUE(waitFor(mDir / "live.txt", "[UIManagerWindow] talk ended by the back key")) << live();

    // Taken before the close request, to compare with the save after the game has ended.
    const std::string saved = readText(mDir / "data" / "Tiddlewhirl_savedata");
    ASSERT_TRUE(mClient->askToClose(*window));
    EXPECT_EQ(game->waitForExit(cBound), 0) << readText(mDir / "live-err.txt");
    const std::vector<std::string> liveLines = lines(live());
    // Guards the size() - 2 below, which would wrap around on a shorter list.
    ASSERT_GE(liveLines.size(), 2u);
    EXPECT_TRUE(liveLines[liveLines.size() - 2].ends_with(" app: quit")) << live();
    EXPECT_TRUE(liveLines.back().ends_with(" run: ended")) << live();
    EXPECT_EQ(readText(mDir / "data" / "Tiddlewhirl_savedata"), saved) << "quitting wrote the save";
    EXPECT_NE(readText(mDir / "live-err.txt").find("window: missed "), std::string::npos);

    // The record holds the start click at its pixel and the Escape, and replays to the same trace.
    const std::string record = readText(mDir / "play.txt");
    // The click at row 834 is recorded from the lower edge: 959 - 834 = 125.
    EXPECT_NE(record.find(" 0 270 125\n"), std::string::npos) << record;
    EXPECT_NE(record.find("\nup "), std::string::npos) << record;
    EXPECT_NE(record.find("\nback "), std::string::npos) << record;
    const std::size_t framesAt = record.find("# frames ");
    ASSERT_NE(framesAt, std::string::npos) << record;
    // The marker is 9 characters long, so "# frames 812" followed by a newline yields "812".
    const std::string frames = record.substr(framesAt + 9, record.find('\n', framesAt) - framesAt - 9);
    fs::create_directories(mDir / "replay");
    // Runs without --window and with a fresh data folder, as the live play had, so no save from
    // that play can change the outcome.
    EXPECT_EQ(runToEnd({TW_TIDDLEWHIRL, "--screen", cScreen, "--seed", "3", "--clock", cClock, "--frames", frames,
                        "--input", (mDir / "play.txt").string(), "--data", (mDir / "replay").string()},
                       {}, (mDir / "replayed.txt").string(), (mDir / "replay-err.txt").string(), cBound),
              0);
    EXPECT_EQ(frameLines(readText(mDir / "replayed.txt")), frameLines(live()));
}

TEST_F(WindowPlayTest, SigtermEndsThePlayAsTheQuitDoes) {
    auto game = startWindow();
    ASSERT_TRUE(mClient->waitForWindow("Tiddlewhirl", cBound)) << readText(mDir / "live-err.txt");
    ASSERT_TRUE(waitFor(mDir / "live.txt", "scene: loaded Title")) << live();
    game->signal(SIGTERM);
    // Code 0 shows that the game handled SIGTERM and exited by itself; death by the signal would
    // give nullopt.
    EXPECT_EQ(game->waitForExit(cBound), 0) << readText(mDir / "live-err.txt");
    // Puts the last line back behind the quit line, which checks that the quit line is the last
    // but one.
    EXPECT_TRUE(live().ends_with(" app: quit\n" + lines(live()).back() + "\n")) << live();
    EXPECT_TRUE(lines(live()).back().ends_with(" run: ended")) << live();
    EXPECT_TRUE(fs::exists(mDir / "play.txt"));
}

// Needs no X server, so it stands outside the fixture and makes its own folder.
TEST(WindowWithoutDisplayTest, SaysSoInOneLineAndFails) {
    std::string pattern = (fs::temp_directory_path() / "tw-nodisplay-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const auto code = runToEnd({TW_TIDDLEWHIRL, "--window", "--data", dir.string()}, {"DISPLAY", "WAYLAND_DISPLAY"},
                               (dir / "out.txt").string(), (dir / "err.txt").string(), cBound);
    const std::vector<std::string> err = lines(readText(dir / "err.txt"));
    EXPECT_NE(code, 0);
    // An assertion rather than an expectation, because err[0] is read next.
    ASSERT_EQ(err.size(), 1u) << readText(dir / "err.txt");
    EXPECT_NE(err[0].find("--window"), std::string::npos) << err[0];
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

}  // namespace
}  // namespace tw_test
