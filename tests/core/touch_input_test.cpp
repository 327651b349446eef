/*
 * Feeds scripted touches through the engine's input into a TouchInput and checks the gesture state
 * it reports frame by frame, then checks the mapping between screen pixels and based units.
 * TouchRig ties the parts together: play() installs a script as the input source, and each frame()
 * steps the engine before updating the TouchInput, so the update sees that frame's touches. The
 * BasedScreen tests need no engine and give sizes to take() directly.
 */
#include "core/touch_input.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/scripted_input_source.h"
#include "engine/loop/engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tw {
namespace {

using engine::Input;
using engine::Vector2;
using ::testing::ElementsAreArray;

// One frame of the gesture state, compact enough to list a whole touch in a table row.
std::string describe(const TouchInput& in) {
    // State and press count are printed in every frame, the rest only when set, so an unexpected
    // flag makes the whole string differ from its row.
    std::string text = engine::format("{0} {1}", enumName(in.getTouchState()), in.getPressCount());
    if (in.isPressed()) text += " pressed";
    if (in.isReleased()) text += " released";
    if (in.isFlicked()) text += " flicked";
    if (in.isFlickedMulti()) text += " multi";
    if (in.getFlickDirec() != FlickDirection::invalid) text += " " + std::string(enumName(in.getFlickDirec()));
    if (in.isSecondTouch()) text += " second";
    if (in.getSecondTouchFlag()) text += " flag";
    return text;
}

// An engine on the default 1080 x 1920 screen, a TouchInput, and a script of
// touches whose frame numbers count from this engine's first frame.
struct TouchRig {
    void play(std::string_view scriptText) {
        engine::InputScriptResult parsed = engine::parseInputScript(scriptText, "case");
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        mSource.emplace(std::move(parsed.script));
        // setSource gets the address of the source, which is why the rig holds it as a member and
        // not play() as a local.
        Input::setSource(&*mSource);
    }

    // Steps one frame and advances the input as its owner would.
    void frame() {
        engine.step();
        input.updateInput();
    }

    // Runs count frames, numbered from 1 like the scripts. A member function listed for a frame is
    // called after that frame's update but before describe(), so its effect appears in the same
    // frame's text.
    std::vector<std::string> frames(int count, std::map<int, void (TouchInput::*)()> calls = {}) {
        std::vector<std::string> seen;
        for (int f = 1; f <= count; ++f) {
            frame();
            if (auto call = calls.find(f); call != calls.end()) (input.*call->second)();
            seen.push_back(describe(input));
        }
        return seen;
    }

    // Declared before input, whose initialiser creates an object in this engine's scenes.
    engine::Engine engine;
    TouchInput& input = engine.scenes().createObject("Pip").addComponent<TouchInput>();
    std::optional<engine::ScriptedInputSource> mSource;
};

class TouchInputTest : public ::testing::Test, protected TouchRig {};

struct ScriptCase {
    const char* name;
    const char* script;
    std::vector<std::string> frames;  // describe() after each frame, from frame 1
};

TEST(TouchInput, ScriptsGiveTheGesturesFrameByFrame) {
    // A script line gives the frame, the finger and, for down and move, x and y. A flick needs
    // more than 20 px between start and end. The larger axis decides the direction and a tie goes
    // to the vertical one: (30, 30) is top, (-30, -30) bottom, (-50, -20) left. Larger y is up.
    // "second" is still reported in the frame that finger lifts, while "flag" lasts through the Up
    // frame; a second finger landing together with the first is reported from the following frame.
    const std::vector<ScriptCase> cases = {
        {"tap", "down 1 0 540 960\nup 3 0",
         {"Touch 1 pressed", "Press 2", "Up 0 released", "Released 0"}},
        {"exactly 20 px is no flick", "down 1 0 100 100\nmove 2 0 120 100\nup 3 0",
         {"Touch 1 pressed", "Press 2", "Up 0 released", "Released 0"}},
        {"20.1 px is a flick", "down 1 0 100 100\nmove 2 0 120.1 100\nup 3 0",
         {"Touch 1 pressed", "Press 2", "Up 0 released flicked right", "Released 0 right"}},
        {"equal up-right is top", "down 1 0 100 100\nmove 2 0 130 130\nup 3 0",
         {"Touch 1 pressed", "Press 2", "Up 0 released flicked top", "Released 0 top"}},
        {"equal down-left is bottom", "down 1 0 100 100\nmove 2 0 70 70\nup 3 0",
         {"Touch 1 pressed", "Press 2", "Up 0 released flicked bottom", "Released 0 bottom"}},
        {"left and down, mostly left", "down 1 0 100 100\nmove 2 0 50 80\nup 3 0",
         {"Touch 1 pressed", "Press 2", "Up 0 released flicked left", "Released 0 left"}},
        {"direction stays until the next touch", "down 1 0 100 100\nmove 2 0 100 200\nup 3 0\ndown 6 0 5 5",
         {"Touch 1 pressed", "Press 2", "Up 0 released flicked top", "Released 0 top", "Released 0 top",
          "Touch 1 pressed"}},
        {"a touch right after Up starts at once", "down 1 0 100 100\nup 2 0\ndown 3 0 100 100",
         {"Touch 1 pressed", "Up 0 released", "Touch 1 pressed"}},
        {"second finger sets the flag to the end of the touch", "down 1 0 100 100\ndown 2 1 300 300\nup 3 1\nup 5 0",
         {"Touch 1 pressed", "Press 2 second flag", "Press 3 second flag", "Press 4 flag", "Up 0 released flag",
          "Released 0"}},
        {"flick with two fingers down is multi", "down 1 0 100 100\ndown 1 1 300 300\nmove 2 0 200 100\nup 3 0",
         {"Touch 1 pressed", "Press 2 second flag", "Up 0 released flicked multi right second flag"}},
        {"cancel ends like up", "down 1 0 100 100\ncancel 2 0", {"Touch 1 pressed", "Up 0 released", "Released 0"}},
        {"a vanished touch ends where it was, without a flick", "down 1 0 900 1500\nlost 3 0",
         {"Touch 1 pressed", "Press 2", "Up 0 released", "Released 0"}},
        {"a vanished touch keeps a flick it really made", "down 1 0 100 100\nmove 2 0 100 40\nlost 3 0",
         {"Touch 1 pressed", "Press 2", "Up 0 released flicked bottom", "Released 0 bottom"}},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case restarts the frame count at 1 and carries no flick direction or
        // flag over from the previous row.
        TouchRig rig;
        rig.play(c.script);
        // The length of the expected list decides how many frames are run.
        EXPECT_THAT(rig.frames(int(c.frames.size())), ElementsAreArray(c.frames));
    }
}

TEST_F(TouchInputTest, VanishedTouchHasNoMovementInItsLastFrame) {
    play("down 1 0 100 100\nmove 2 0 150 100\nlost 3 0");
    frames(3);
    // The touch ends at its last known place, so the last delta is zero, while the flick vector
    // still spans the whole touch: 150 - 100 = 50.
    EXPECT_EQ(input.getPressPosition(), Vector2(150.0f, 100.0f));
    EXPECT_EQ(input.getDeltaPosition(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(input.getFlickVec(), Vector2(50.0f, 0.0f));
}

TEST_F(TouchInputTest, PositionsAndDeltasFollowTheTouchAndDeltaSurvivesReleasedFrames) {
    play("down 1 0 540 960\nmove 2 0 550 940\nup 3 0");
    frame();
    EXPECT_EQ(input.getTouchPosition(), Vector2(540.0f, 960.0f));
    // Positions are mapped around the screen's centre: (540, 960) lands on (320, 568), the middle
    // of 640 x 1136. Scaling from the corner would give a y of about 568.9.
    EXPECT_EQ(input.getTouchPositionBased(), Vector2(320.0f, 568.0f));
    frame();
    EXPECT_EQ(input.getPressPosition(), Vector2(550.0f, 940.0f));
    EXPECT_EQ(input.getDeltaPosition(), Vector2(10.0f, -20.0f));
    const float ratio = 640.0f / 1080.0f;
    // A delta has no origin, so it is only scaled, to about (5.9, -11.9).
    EXPECT_EQ(input.getDeltaPositionBased(), Vector2(10.0f, -20.0f) * ratio);
    // Start minus current position, 540 - 550 and 960 - 940, so the sign is opposite to the
    // movement.
    EXPECT_EQ(input.getDeltaFromTouch(), Vector2(-10.0f, 20.0f));
    frame();  // Ended in place
    frame();
    EXPECT_EQ(input.getTouchState(), TouchState::Released);
    EXPECT_EQ(input.getDeltaPosition(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(input.getPressPosition(), Vector2(550.0f, 940.0f));
}

TEST_F(TouchInputTest, DisabledInputIgnoresTheHeldFingerUntilTheNextOneBegins) {
    play("down 1 0 100 100\nmove 3 0 300 100\nup 4 0\ndown 6 0 100 100\nup 7 0");
    // The call in frame 2 turns that frame to Released at once. The finger's 200 px move and its
    // lift in frame 4 then pass without Up or flick, and the down in frame 6 counts again.
    EXPECT_THAT(frames(8, {{2, &TouchInput::disableInput}}),
                ElementsAreArray({"Touch 1 pressed", "Released 0", "Released 0", "Released 0", "Released 0",
                                  "Touch 1 pressed", "Up 0 released", "Released 0"}));
    // Nothing in the test enables the input; the new touch has ended the disabled state.
    EXPECT_FALSE(input.isInputDisabled());
}

TEST_F(TouchInputTest, ClearAllPicksTheHeldFingerUpAgainAsANewTouch) {
    play("down 1 0 100 100\nup 5 0");
    // Unlike disableInput, clearAll only forgets the touch: the finger is still down in frame 3
    // and starts over with a count of 1.
    EXPECT_THAT(frames(4, {{2, &TouchInput::clearAll}}),
                ElementsAreArray({"Touch 1 pressed", "Released 0", "Touch 1 pressed", "Press 2"}));
}

TEST_F(TouchInputTest, BackKeyIsTrueInExactlyOneFrameWithoutUpdates) {
    play("back 3");
    std::vector<bool> seen;
    for (int f = 1; f <= 5; ++f) {
        // Steps the engine directly instead of calling frame(), since the key must be readable
        // without updateInput().
        engine.step();
        seen.push_back(TouchInput::IsBackKey());
    }
    EXPECT_THAT(seen, ElementsAreArray({false, false, true, false, false}));
}

TEST_F(TouchInputTest, MapsA1080By1920ScreenToBasedUnits) {
    // No script is needed; one update is enough for the input to take the screen size.
    frame();
    EXPECT_EQ(input.getSWHalf(), 540);
    EXPECT_EQ(input.getSHHalf(), 960);
    const float ratio = 640.0f / 1080.0f;
    EXPECT_EQ(input.getScreenRatio(), ratio);
    // With an argument the call divides by the ratio, turning based units into pixels: 640 becomes
    // about 1080.
    EXPECT_EQ(input.getScreenRatio(640.0f), 640.0f / ratio);
    EXPECT_EQ(input.convert2BasedHeight(960.0f), 568.0f);
    EXPECT_EQ(input.convert2RealHeight(568.0f), 960.0f);
    EXPECT_EQ(input.screen2UIPos(Vector2(540.0f, 960.0f)), Vector2(0.0f, 0.0f));
    // UI positions have their origin at the centre: (1080 - 540) * 640 / 1080 = 320.
    EXPECT_EQ(input.screen2UIPos(Vector2(1080.0f, 960.0f)), Vector2(320.0f, 0.0f));
    EXPECT_EQ(input.getCentered(Vector2(0.0f, 0.0f)), Vector2(-540.0f, -960.0f));
    EXPECT_EQ(input.getCenteredBased(Vector2(320.0f, 568.0f)), Vector2(0.0f, 0.0f));
}

TEST(BasedScreen, TallAndWideScreensKeepTheReferenceInside) {
    struct Case {
        int width, height;
        Vector2 lowerLeft, upperRight;  // the screen's corners in based units
    };
    // The larger of 640 / width and 1136 / height is the scale, so neither side falls below the
    // reference. For 1080 x 1920 the width wins, 0.5926 against 0.5917, and the height reaches
    // about 0.9 units beyond 0 and 1136. For 1136 x 1136 the height wins with 1, and x runs from
    // -248 to 888.
    const Case cases[] = {
        {1080, 1920, {0.0f, 568.0f - 960.0f * (640.0f / 1080.0f)}, {640.0f, 568.0f + 960.0f * (640.0f / 1080.0f)}},
        {640, 1136, {0.0f, 0.0f}, {640.0f, 1136.0f}},
        {1136, 1136, {320.0f - 568.0f, 0.0f}, {320.0f + 568.0f, 1136.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::format("{0} x {1}", c.width, c.height));
        BasedScreen screen;
        ASSERT_TRUE(screen.take(c.width, c.height));
        EXPECT_EQ(screen.toBased(Vector2(0.0f)), c.lowerLeft);
        EXPECT_EQ(screen.toBased(Vector2(float(c.width), float(c.height))), c.upperRight);
    }
}

TEST(BasedScreen, SizeWithoutAreaKeepsTheDefaultsUntilARealOneIsSeenAndLogsOnce) {
    engine::LogCapture log;
    BasedScreen screen;
    // One zero side is enough for refusal. Both refusals leave halves and ratio at 1, and the
    // second adds no further warning.
    EXPECT_FALSE(screen.take(0, 1920));
    EXPECT_FALSE(screen.take(1080, 0));
    EXPECT_EQ(screen.widthHalf(), 1);
    EXPECT_EQ(screen.heightHalf(), 1);
    EXPECT_EQ(screen.ratio(), 1.0f);
    EXPECT_FALSE(screen.known());
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains("[TouchInput]"));

    // Earlier refusals do not block a later valid size.
    EXPECT_TRUE(screen.take(1080, 1920));
    EXPECT_EQ(screen.widthHalf(), 540);
    EXPECT_TRUE(screen.known());
}

}  // namespace
}  // namespace tw
