/*
 * Covers the whole path of a capture request: capture() takes a name and returns, the next
 * engine.step() draws the scene once for the waiting requests, and each PNG is written below the
 * data folder. The tests look at the outcome by decoding the file, counting the frames drawn and
 * listening through an observer that notes name and size. A name, screen size or path that cannot
 * be served must leave an error in the log and no file.
 */
#include "engine/base/log.h"
#include "engine/render/png_codec.h"
#include "engine/render/screen_capture.h"
#include "engine/storage/data_folder.h"
#include "tests/engine/render/render_scene_fixture.h"
#include "tests/engine/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace engine {
namespace {

// An engine with the capture module, writing into a folder of the test's own.
class ScreenCaptureTest : public testing::RenderSceneTest {
protected:
    ScreenCaptureTest() {
        DataFolder::setCurrent(data.path());
        engine.input().setScreen({48, 32});
        capture.setObserver([this](const std::string& name, int width, int height) {
            told.push_back(name + " " + std::to_string(width) + "x" + std::to_string(height));
        });
    }
    // The current data folder is a static setting that outlasts the test, so it is put back here,
    // before the temporary folder, a member, is destroyed.
    ~ScreenCaptureTest() override { DataFolder::resetCurrent(); }

    std::optional<Frame> readCapture(const std::string& name) const {
        std::ifstream in(data.path() / name, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return decodePng(bytes, 8192).frame;
    }

    testing::TempFolder data;
    ScreenCapture& capture = engine.add<ScreenCapture>();
    std::vector<std::string> told;
};

TEST_F(ScreenCaptureTest, RequestYieldsACompletePngByTheEndOfThatFrame) {
    capture.capture(scenes, "shot.png");
    EXPECT_FALSE(std::filesystem::exists(data.path() / "shot.png")) << "the request returns before the file exists";
    engine.step();
    const std::optional<Frame> picture = readCapture("shot.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 48);
    EXPECT_EQ(picture->height(), 32);
    EXPECT_EQ(told, (std::vector<std::string>{"shot.png 48x32"}));
    EXPECT_EQ(capture.framesDrawn(), 1);
    engine.step();
    EXPECT_EQ(capture.framesDrawn(), 1) << "a request is served once";
}

TEST_F(ScreenCaptureTest, RequestsOfOneFrameShareOneDrawing) {
    capture.capture(scenes, "a.png");
    // Nothing here creates "cloud", so the capture has to make that folder itself.
    capture.capture(scenes, "cloud/b.png");
    engine.step();
    EXPECT_TRUE(readCapture("a.png"));
    EXPECT_TRUE(readCapture("cloud/b.png"));
    EXPECT_EQ(capture.framesDrawn(), 1);
}

TEST_F(ScreenCaptureTest, WithoutRequestsNoContextIsMadeAndNothingDrawn) {
    for (int i = 0; i < 5; ++i) engine.step();
    EXPECT_FALSE(capture.hasContext());
    EXPECT_EQ(capture.framesDrawn(), 0);
}

TEST_F(ScreenCaptureTest, NamesLeavingTheDataFolderAreRefused) {
    // "a/../../b.png" goes down one folder and up two, so looking at the start of a name is not
    // enough. The refusal comes in capture() itself, before any step.
    for (const char* name : {"", "../out.png", "/tmp/out.png", "a/../../b.png", "a//b.png", "dir/"}) {
        LogCapture log;
        capture.capture(scenes, name);
        EXPECT_EQ(log.count(LogLevel::Error), 1) << name;
    }
    engine.step();
    EXPECT_EQ(capture.framesDrawn(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(data.path()));
}

TEST_F(ScreenCaptureTest, CaptureThatCannotBeDrawnOrWrittenLeavesNoFile) {
    data.put("stale.png", "an earlier picture");
    data.put("blocked", "a file where a folder should be");
    // 8193 is one past the 8192 that readCapture decodes with. "stale.png" already exists, so a
    // failed capture must also remove the older picture under its name.
    const struct {
        const char* what;
        ScreenSize screen;
        const char* name;
    } cases[] = {
        {"too wide", {8193, 16}, "stale.png"},
        {"too tall", {16, 9000}, "stale.png"},
        {"unwritable", {16, 16}, "blocked/shot.png"},
    };
    for (const auto& c : cases) {
        engine.input().setScreen(c.screen);
        LogCapture log;
        capture.capture(scenes, c.name);
        engine.step();
        EXPECT_EQ(log.count(LogLevel::Error), 1) << c.what;
        EXPECT_FALSE(std::filesystem::exists(data.path() / c.name)) << c.what << ": no partial or stale file";
    }
    EXPECT_FALSE(std::filesystem::exists(data.path() / "blocked.writing"));
    // The observer hears only of pictures that reached their file.
    EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace engine
