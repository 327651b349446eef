/*
 * Runs the app through its command-line entry point and judges it by exit code, printed text and
 * the files left in a temporary data folder. One test renders the demo scene twice, decodes the
 * captured PNG and counts pixels of expected colours in fixed regions. The other checks that a run
 * without a capture leaves no picture and that a bad capture argument is refused.
 */
#include "app/runner.h"

#include "engine/render/png_codec.h"
#include "tests/engine/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

namespace app {
namespace {

// Returns standard output followed by error output, so a failed run's message also reaches the
// assertions that print it.
std::string run(const std::vector<std::string_view>& args, int& code) {
    std::ostringstream out, err;
    code = runTiddlewhirl(args, out, err);
    return out.str() + err.str();
}

// The upper bounds are exclusive, so neighbouring regions such as 0 to 360 and 360 to 720 share no
// column.
int count(const engine::Frame& frame, int x0, int y0, int x1, int y1,
          const std::function<bool(engine::Frame::Pixel)>& test) {
    int found = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            found += test(frame.pixel(x, y)) ? 1 : 0;
        }
    }
    return found;
}

TEST(RenderDemoRun, CaptureShowsGroundBallsAndPanelTextTheSameEveryRun) {
    engine::testing::TempFolder data;
    const std::string dir = data.path().string();
    // The arguments are string views, so dir must be a named string that outlives both runs.
    const std::vector<std::string_view> args = {"--scene", "render_demo", "--frames", "61", "--capture", "60",
                                                "--data", dir};
    int code = 0;
    const std::string first = run(args, code);
    ASSERT_EQ(code, 0) << first;
    int again = 0;
    EXPECT_EQ(run(args, again), first);
    EXPECT_NE(first.find("00060 capture: capture_00060.png 1080x1920\n"), std::string::npos) << first;

    std::ifstream in(data.path() / "capture_00060.png", std::ios::binary);
    // Braces matter here: with parentheses this line would parse as a function declaration.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::optional<engine::Frame> picture = engine::decodePng(bytes, 8192).frame;
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), 1080);
    const engine::Frame& f = *picture;
    // Regions of the 1080 x 1920 picture, y up: sky on top, ground below,
    // three balls across the middle, the panel along the bottom.
    EXPECT_GT(count(f, 0, 1500, 1080, 1920, [](engine::Frame::Pixel p) { return p[2] > 200 && p[0] < 180; }), 100000) << "sky";
    // The region holds 1080 x 300 = 324000 pixels, so the ground needs to fill just under a third
    // of it.
    EXPECT_GT(count(f, 0, 400, 1080, 700, [](engine::Frame::Pixel p) { return p[1] > 140 && p[0] < 130 && p[2] < 100; }),
              100000) << "ground";
    EXPECT_GT(count(f, 0, 700, 360, 1200, [](engine::Frame::Pixel p) { return p[0] > 150 && p[1] < 90; }), 2000) << "red ball";
    EXPECT_GT(count(f, 360, 700, 720, 1200, [](engine::Frame::Pixel p) { return p[0] > 150 && p[1] > 130 && p[2] < 120; }), 2000)
        << "yellow ball";
    EXPECT_GT(count(f, 720, 700, 1080, 1200, [](engine::Frame::Pixel p) { return p[2] > 150 && p[0] < 100; }), 2000)
        << "blue ball";
    EXPECT_GT(count(f, 0, 1050, 1080, 1200, [](engine::Frame::Pixel p) { return p[0] < 110 && p[2] > 100 && p[1] < 80; }), 1000)
        << "hats";
    EXPECT_GT(count(f, 80, 100, 1000, 280, [](engine::Frame::Pixel p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }), 1000)
        << "the panel's white text";
}

TEST(RenderDemoRun, RunWithoutCaptureWritesNoPicture) {
    engine::testing::TempFolder data;
    const std::string dir = data.path().string();
    int code = 0;
    const std::string out = run({"--scene", "render_demo", "--frames", "5", "--data", dir}, code);
    EXPECT_EQ(code, 0) << out;
    EXPECT_EQ(out.find("capture"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "capture_00005.png"));
    // The position 13 pins the text printed ahead of the message, not just its presence.
    EXPECT_EQ(run({"--capture", "0"}, code).find("--capture expects a frame number"), 13u);
    EXPECT_EQ(code, 2);
}

}  // namespace
}  // namespace app
