/*
 * Checks the static Input calls against the engine behind them. beginFrame pulls one frame from
 * the source, and reads are answered from that stored frame until the next beginFrame, whatever
 * the source does in between. The remaining tests cover reads that have no answer and the screen
 * size, which belongs to the engine rather than to the process.
 */
#include "engine/input/input.h"
#include "engine/loop/engine.h"

#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Reports the same canned frame whatever the frame number.
class CannedSource : public InputSource {
public:
    // Input must hand over an empty frame each time. A source that only appends would otherwise
    // repeat the touches and key presses of the frame before.
    void produceFrame(std::int64_t frame, InputFrame& out) override {
        lastFrame = frame;
        EXPECT_TRUE(out.touches.empty() && !out.backKeyDown && out.axes.empty() && out.textSubmissions.empty());
        out = canned;
    }
    InputFrame canned;
    std::int64_t lastFrame = 0;
};

class InputTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(InputTest, FrameIsFrozenAtBeginFrameAndClearedWithoutASource) {
    CannedSource source;
    source.canned.touches = {{4, TouchPhase::Moved, {1.0f, 2.0f}}};
    source.canned.backKeyDown = true;
    Input::setSource(&source);
    engine.input().beginFrame(7);
    source.canned = {};  // later changes wait for the next frame
    EXPECT_EQ(source.lastFrame, 7);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).fingerId, 4);
    EXPECT_TRUE(Input::backKeyDown());

    // With no source, beginFrame still has to empty the stored frame; if it merely skipped the
    // pull, finger 4 and the back key would stay down for good.
    Input::setSource(nullptr);
    engine.input().beginFrame(8);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::backKeyDown());
    EXPECT_FALSE(Input::primaryPointerDown());
}

TEST_F(InputTest, BadReadsLogAndReturnSafeDefaults) {
    LogCapture log;
    const Touch& none = Input::touch(0);
    EXPECT_EQ(none.fingerId, -1);
    EXPECT_EQ(none.phase, TouchPhase::Canceled);
    EXPECT_TRUE(log.contains("[Input] touch index 0 out of range (0 touches)"));
    EXPECT_EQ(Input::touch(-1).fingerId, -1);

    EXPECT_EQ(Input::axis("Horizontal"), 0.0f);
    EXPECT_TRUE(log.contains("[Input] unknown axis \"Horizontal\""));
}

TEST_F(InputTest, ScreenSizeDefaultsSetsAndRefusesNonsense) {
    EXPECT_EQ(Input::screenWidth(), 1080);
    EXPECT_EQ(Input::screenHeight(), 1920);
    Input::setScreenSize(640, 1136);
    EXPECT_EQ(Input::screenWidth(), 640);
    EXPECT_EQ(Input::screenHeight(), 1136);

    LogCapture log;
    // One bad side refuses the whole size: neither the good 1136 here nor the good 640 below is
    // applied alone, and each refusal logs its own warning.
    Input::setScreenSize(0, 1136);
    Input::setScreenSize(640, 20000);
    EXPECT_EQ(Input::screenWidth(), 640);
    EXPECT_EQ(Input::screenHeight(), 1136);
    EXPECT_TRUE(log.contains("[Input] screen size 0x1136 is not usable; keeping 640x1136"));
    EXPECT_EQ(log.count(LogLevel::Warning), 2);

    Engine next;
    EXPECT_EQ(Input::screenWidth(), 1080) << "each engine has its own screen";
}

}  // namespace
}  // namespace engine
