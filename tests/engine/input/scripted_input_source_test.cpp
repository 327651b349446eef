/*
 * Plays short scripts frame by frame and compares what Input reports with the expected touches,
 * keys, axes and text. A script is parsed by load(), handed to Input as its source, and then
 * advanced by beginFrame, either through play() or by hand where a test skips or repeats frames.
 * Touches are compared as strings in index order, so the finger, phase, position and index are all
 * checked together.
 */
#include "engine/input/scripted_input_source.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"

#include <gtest/gtest.h>

#include <sstream>

namespace engine {
namespace {

// One frame's touches, written "finger:phase@x,y" in index order.
std::string describeTouches() {
    // Indexed by the number of the phase, so the order must follow the values of TouchPhase.
    static constexpr const char* cPhases[] = {"began", "moved", "still", "ended", "canceled"};
    std::ostringstream out;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch& t = Input::touch(i);
        out << (i ? " " : "") << t.fingerId << ":" << cPhases[int(t.phase)] << "@" << t.position.x << ","
            << t.position.y;
    }
    return out.str();
}

// Plays a script through the Input facade, the way the frame loop does.
class ScriptedInputTest : public ::testing::Test {
protected:
    // Call this before play(). The source is kept in the fixture because Input is given only its
    // address, and it has to outlive every beginFrame. ASSERT leaves only this function on a parse
    // error, not the test that called it.
    void load(std::string_view text) {
        InputScriptResult result = parseInputScript(text, "t.txt");
        ASSERT_TRUE(result.ok()) << result.error;
        mSource.emplace(std::move(result.script));
        Input::setSource(&*mSource);
    }

    // The touches of frames 1..frames.
    std::vector<std::string> play(int frames) {
        std::vector<std::string> seen;
        for (int frame = 1; frame <= frames; ++frame) {
            engine.input().beginFrame(frame);
            seen.push_back(describeTouches());
        }
        return seen;
    }

    Engine engine;
    std::optional<ScriptedInputSource> mSource;
};

using Frames = std::vector<std::string>;

TEST_F(ScriptedInputTest, TapBeginsHoldsEndsAndIsGone) {
    // Frame 3 has no event, so the finger holds as "still". The up shows for one frame as "ended"
    // at the last known position, since an up line carries none, and on frame 5 the touch is gone.
    load("down 2 0 100 200\nup 4 0\n");
    EXPECT_EQ(play(6), (Frames{"", "0:began@100,200", "0:still@100,200", "0:ended@100,200", "", ""}));
}

TEST_F(ScriptedInputTest, DragMovesOnlyOnFramesWithAMove) {
    // Moves on one frame fold into the last position. On frame 1 the move folds into the down,
    // which stays "began" but at 12,10, and the two moves of frame 2 show as a single move to
    // 30,15.
    load("down 1 0 10 10\nmove 1 0 12 10\nmove 2 0 20 10\nmove 2 0 30 15\nmove 4 0 40 20\nup 5 0\n");
    EXPECT_EQ(play(6), (Frames{"0:began@12,10", "0:moved@30,15", "0:still@30,15", "0:moved@40,20",
                               "0:ended@40,20", ""}));
}

TEST_F(ScriptedInputTest, FingersKeepTheirIndicesInDownOrder) {
    // On frame 3 the move and the up share a frame: the touch ends at the moved position 2,2. Once
    // finger 5 is gone finger 2 takes index 0, and finger 5 comes back behind it on frame 4, so an
    // index is stable only while the earlier fingers stay down.
    load("down 1 5 1 1\ndown 2 2 9 9\nmove 3 5 2 2\nup 3 5\ndown 4 5 3 3\n");
    EXPECT_EQ(play(5), (Frames{"5:began@1,1", "5:still@1,1 2:began@9,9", "5:ended@2,2 2:still@9,9",
                               "2:still@9,9 5:began@3,3", "2:still@9,9 5:still@3,3"}));
}

TEST_F(ScriptedInputTest, CancelShowsOneFrameAndLostVanishesAtOnce) {
    // A canceled touch is shown once in its last phase, as an ended one is, while a lost one drops
    // out on its own frame with no closing phase.
    load("down 1 0 1 1\ndown 1 1 2 2\ncancel 2 0\nlost 2 1\n");
    EXPECT_EQ(play(3), (Frames{"0:began@1,1 1:began@2,2", "0:canceled@1,1", ""}));
}

TEST_F(ScriptedInputTest, ASecondPhaseChangeOnOneFrameSlidesToTheNext) {
    LogCapture log;
    // A finger shows one phase change per frame, so its later events queue up in order: down on 1,
    // up on 2, the second down on 3 and the lost on 4. Finger 1 isn't held back by that queue and
    // begins on frame 1. The delay is normal behaviour and must not warn.
    load("down 1 0 1 1\nmove 1 0 5 5\nup 1 0\ndown 1 0 8 8\nlost 1 0\ndown 1 1 4 4\n");
    EXPECT_EQ(play(5), (Frames{"0:began@5,5 1:began@4,4", "0:ended@5,5 1:still@4,4", "1:still@4,4 0:began@8,8",
                               "1:still@4,4", "1:still@4,4"}));
    EXPECT_EQ(log.count(LogLevel::Warning), 0);
}

TEST_F(ScriptedInputTest, FingerStateMistakesWarnWithTheLineAndAreIgnored) {
    LogCapture log;
    // Ignored events must leave the finger as it was: the second down doesn't move finger 0 to
    // 2,2. The cancel on frame 4 counts as a mistake because the finger ended on frame 3.
    load("move 1 3 5 5\ndown 1 0 1 1\ndown 2 0 2 2\nup 3 4\nup 3 0\ncancel 4 0\n");
    EXPECT_EQ(play(4), (Frames{"0:began@1,1", "0:still@1,1", "0:ended@1,1", ""}));
    EXPECT_TRUE(log.contains("[ScriptedInputSource] t.txt:1: move of finger 3, which is not down; ignored"));
    EXPECT_TRUE(log.contains("[ScriptedInputSource] t.txt:3: down of finger 0, which is already down; ignored"));
    EXPECT_TRUE(log.contains("[ScriptedInputSource] t.txt:4: up of finger 4, which is not down; ignored"));
    EXPECT_TRUE(log.contains("[ScriptedInputSource] t.txt:6: cancel of finger 0, which is not down; ignored"));
    EXPECT_EQ(log.count(LogLevel::Warning), 4);
}

TEST_F(ScriptedInputTest, SkippedFramesApplyOnTheNextFrameAskedFor) {
    // Going from frame 1 straight to 4 applies the events of 2 and 3 together, so the down and the
    // move fold into one "began" at 2,2 and the back key isn't lost.
    load("down 2 0 1 1\nback 3\nmove 3 0 2 2\n");
    engine.input().beginFrame(1);
    engine.input().beginFrame(4);
    EXPECT_EQ(describeTouches(), "0:began@2,2");
    EXPECT_TRUE(Input::backKeyDown());
}

TEST_F(ScriptedInputTest, AFrameAskedForTwiceWarnsAndBringsNoNewEvents) {
    load("down 1 0 1 1\nback 2\n");
    LogCapture log;
    engine.input().beginFrame(1);
    // A repeated frame still ages the touch from "began" to "still", but the back key of frame 2
    // has to wait until frame 2 is asked for.
    engine.input().beginFrame(1);
    EXPECT_EQ(describeTouches(), "0:still@1,1");
    EXPECT_FALSE(Input::backKeyDown());
    EXPECT_TRUE(log.contains("[ScriptedInputSource] t.txt: frame 1 asked for after frame 1; no new events"));
    engine.input().beginFrame(2);
    EXPECT_TRUE(Input::backKeyDown());
}

TEST_F(ScriptedInputTest, BackKeyIsAnEdgeOfOneFrame) {
    // Two presses on frame 2 count as one; unlike touch phases, the second doesn't slide to frame
    // 3.
    load("back 2\nback 2\nback 4\n");
    std::vector<bool> seen;
    for (int frame = 1; frame <= 5; ++frame) {
        engine.input().beginFrame(frame);
        // Reads twice on purpose: the first read must not use up the press.
        EXPECT_EQ(Input::backKeyDown(), Input::backKeyDown());
        seen.push_back(Input::backKeyDown());
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true, false}));
}

TEST_F(ScriptedInputTest, AxisHoldsItsValueForItsFrameOnly) {
    // For one axis on one frame the last value wins. The values aren't summed, so the result is
    // -0.5 and not 0.5.
    load("axis 2 \"Mouse ScrollWheel\" 1\naxis 2 \"Mouse ScrollWheel\" -0.5\naxis 2 \"Mouse X\" 3\n");
    engine.input().beginFrame(1);
    EXPECT_EQ(Input::axis(cAxisScrollWheel), 0.0f);
    engine.input().beginFrame(2);
    EXPECT_EQ(Input::axis(cAxisScrollWheel), -0.5f);
    EXPECT_EQ(Input::axis(cAxisMouseX), 3.0f);
    EXPECT_EQ(Input::axis(cAxisMouseY), 0.0f);
    engine.input().beginFrame(3);
    EXPECT_EQ(Input::axis(cAxisScrollWheel), 0.0f);
    EXPECT_EQ(Input::axis(cAxisMouseX), 0.0f);
}

TEST_F(ScriptedInputTest, TextSubmissionsArriveOnTheirFrameWithEscapesResolved) {
    load("text 2 Canvas/Name \"say \\\"hi\\\"\" # greet\ntext 2 Canvas/Path \"C:\\\\games\"\n");
    engine.input().beginFrame(1);
    EXPECT_TRUE(Input::textSubmissions().empty());
    engine.input().beginFrame(2);
    ASSERT_EQ(Input::textSubmissions().size(), 2u);
    EXPECT_EQ(Input::textSubmissions()[0].path, "Canvas/Name");
    EXPECT_EQ(Input::textSubmissions()[0].text, "say \"hi\"");
    EXPECT_EQ(Input::textSubmissions()[1].text, "C:\\games");
    engine.input().beginFrame(3);
    EXPECT_TRUE(Input::textSubmissions().empty());
}

TEST_F(ScriptedInputTest, PrimaryPointerDownOnlyWhenTheScreenWasEmpty) {
    // True on frame 2, when finger 0 lands on an empty screen, but not on 3, when finger 1 joins
    // it. By frame 6 both are gone, and the two downs of frame 7 count as one primary press.
    load("down 2 0 1 1\ndown 3 1 2 2\nup 4 0\nlost 5 1\ndown 7 0 1 1\ndown 7 1 1 1\n");
    std::vector<bool> seen;
    for (int frame = 1; frame <= 8; ++frame) {
        engine.input().beginFrame(frame);
        seen.push_back(Input::primaryPointerDown());
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, false, false, false, true, false}));
}

}  // namespace
}  // namespace engine
