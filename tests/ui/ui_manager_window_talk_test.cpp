/*
 * Measures frame by frame how a talk reveals its message and what ends it. reveal() starts a
 * message and notes each label with the frames it stood, until the log reports the message
 * complete; the table test compares these runs for a released and a held touch. A closed window
 * needs 30 frames to open before the first letter, and openWindow() gets that out of the way for
 * tests that are not about it. Once its text is out, a talk goes on until a new touch or the back
 * key ends it.
 */
#include "engine/base/time.h"
#include "screens/ui_messages.h"
#include "tests/ui/window_fixture.h"

#include <string>
#include <vector>

namespace tw::testing {
namespace {

// A label and how many frames it stayed, the last until the message was complete.
struct Shown {
    std::string label;
    // Zero if the message was complete in the same frame in which the label appeared.
    int frames;
    bool operator==(const Shown&) const = default;
};

// Lets gtest print a run much as the table writes it, for instance "ab" 18.
std::ostream& operator<<(std::ostream& out, const Shown& run) { return out << '"' << run.label << "\" " << run.frames; }

class WindowTalkTest : public WindowTest {
public:
    // A first talk, tapped away, so that the window stands open.
    void openWindow() {
        // Message 12 is empty, so it is complete as soon as the window has opened and a single tap
        // ends it.
        window->talk(12);
        step(31);
        tap();
        ASSERT_FALSE(window->isTalking());
        sounds("");
        controllers.take();
    }
    void tap() {
        // Down and up get a frame each, so that both are seen. Ending with the finger up lets the
        // next down count as a new touch.
        finger.down();
        step();
        finger.up();
        step();
    }
    // The talk window's label from `talk` until the message is complete.
    std::vector<Shown> reveal(int id) {
        // The loop below stops at the completion line; one left from an earlier talk with the same
        // id would stop it before its first step.
        log.clear();
        window->talk(id);
        // Read before any step, so the first run is what the calling frame shows: an empty label,
        // or a leading tagged part as in message 15.
        std::vector<Shown> runs{{talkText(), 0}};
        const std::string complete = "[UIManagerWindow] message " + std::to_string(id) + ":";
        for (int frame = 0; frame < 600 && !log.contains(complete); ++frame) {
            step();
            // The frame is charged to the label that stood before it. Only then is a new label
            // noted, starting at 0.
            ++runs.back().frames;
            if (talkText() != runs.back().label) runs.push_back({talkText(), 0});
        }
        return runs;
    }
};

TEST_F(WindowTalkTest, ARevealShowsOneCharacterAStepReleasedAndTwoAFrameHeld) {
    boot();
    UIMessages::setVariable("name", "Pip");
    struct Case {
        int id;
        bool held;
        float timeScale;
        std::vector<Shown> runs;
        int talks;
    };
    const std::string star = "\xF0\x9F\x8C\x9F";
    // Released, a step takes two frames and the character before a line break rests for 18; at
    // half time scale these become 4 and 36. Held, two characters come each frame with one sound.
    // A tagged part comes whole with the character before it, and at the end of a message it costs
    // one more step, which sounds but changes nothing. The star takes two steps and shows at the
    // second, hence 4 empty frames and 4 sounds for three characters in message 13.
    const Case cases[] = {
        {10, false, 1.0f, {{"", 2}, {"a", 2}, {"ab", 18}, {"ab\n", 2}, {"ab\nc", 2}, {"ab\ncd", 0}}, 5},
        {10, false, 0.5f, {{"", 4}, {"a", 4}, {"ab", 36}, {"ab\n", 4}, {"ab\nc", 4}, {"ab\ncd", 0}}, 5},
        {11, false, 1.0f, {{"", 2}, {"a<color=red>b</color>", 2}, {"a<color=red>b</color>c", 0}}, 2},
        {12, false, 1.0f, {{"", 0}}, 0},
        {13, false, 1.0f, {{"", 4}, {star, 2}, {star + "a", 2}, {star + "ab", 0}}, 4},
        {14,
         false,
         1.0f,
         {{"", 2}, {"H", 2}, {"Hi", 2}, {"Hi ", 2}, {"Hi P", 2}, {"Hi Pi", 2}, {"Hi Pip", 18}, {"Hi Pip\n<b>!</b>", 2}},
         8},
        {15, false, 1.0f, {{"<b>x</b>", 2}, {"<b>x</b>y", 0}}, 1},
        {16, false, 1.0f, {{"", 2}, {"x", 2}, {"xy<b>z</b>", 2}}, 3},
        {18, true, 1.0f, {{"", 1}, {"ab", 1}, {"abcd", 1}, {"abcdef", 1}, {"abcdefgh", 0}}, 4},
        {13, true, 1.0f, {{"", 1}, {star, 1}, {star + "ab", 0}}, 2},
    };
    openWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + (c.held ? " held" : " released") + " at " + std::to_string(c.timeScale));
        engine::Time::setTimeScale(c.timeScale);
        // The touch begins a frame early, so that it is already held when the reveal starts.
        if (c.held) {
            finger.down();
            step();
        }
        const std::vector<Shown> runs = reveal(c.id);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(sounds("Talk"), c.talks);
        const std::string whole = UIMessages::getTextExpanded(c.id);
        for (const Shown& run : runs) {
            ASSERT_TRUE(whole.starts_with(run.label));
            if (run.label.size() < whole.size()) {
                // In UTF-8 a byte of the form 10xxxxxx continues a character. If the first byte
                // left out has that form, the label was cut inside one.
                EXPECT_NE(static_cast<unsigned char>(whole[run.label.size()]) & 0xC0, 0x80) << "split: " << run.label;
            }
        }
        engine::Time::setTimeScale(1.0f);
        // A held finger is lifted first and given a frame, since only a fresh touch ends the talk.
        if (c.held) finger.up();
        step();
        tap();
        ASSERT_FALSE(window->isTalking());
    }
}

TEST_F(WindowTalkTest, OnlyANewTouchOrTheBackKeyEndsATalkInTheFrameItCame) {
    boot();
    openWindow();
    finger.down();
    step();
    window->talk(18);
    // Held, the eight letters need four frames. In the rest the text is complete and the old touch
    // is still down, which must not end the talk.
    step(20);
    EXPECT_EQ(talkText(), "abcdefgh");
    EXPECT_TRUE(window->isTalking()) << "the touch began before the end";
    finger.up();
    step(3);
    EXPECT_TRUE(window->isTalking());
    finger.down();
    step();
    EXPECT_FALSE(window->isTalking());
    EXPECT_TRUE(log.contains("[UIManagerWindow] talk ended by a tap"));
    finger.up();
    step();

    window->talk(12);
    step(5);
    finger.back();
    step();
    EXPECT_FALSE(window->isTalking());
    EXPECT_TRUE(log.contains("[UIManagerWindow] talk ended by the back key"));
    EXPECT_EQ(talkText(), "") << "the text stays as it was";
    EXPECT_TRUE(shows("TalkWindow")) << "the window stays open";
}

TEST_F(WindowTalkTest, TheFirstTalkAfterAClosePlaysTheOpenAnimationAndWaitsHalfASecond) {
    boot();
    window->talk(18);
    EXPECT_TRUE(window->isTalking());
    EXPECT_TRUE(shows("TalkWindow"));
    EXPECT_EQ(talkText(), "");
    // 29 and the 3 below make 32 frames: 30 to open and two for the first letter.
    step(29);
    EXPECT_EQ(talkText(), "") << "no letter before 0.5 s";
    step(3);
    EXPECT_EQ(talkText(), "a");
    EXPECT_EQ(controllers.take(), (std::vector<std::string>{"TalkWindow 0 forward"}));
    step(20);
    tap();

    // Open: the next message starts in the calling frame, with no animation.
    window->talk(18);
    step(2);
    EXPECT_EQ(talkText(), "a");
    EXPECT_TRUE(controllers.take().empty());
}

TEST_F(WindowTalkTest, CloseTalkHidesTheWindowHalfASecondLaterUnlessATalkCameMeanwhile) {
    boot();
    window->talk(12);
    step(31);
    tap();
    controllers.take();

    window->closeTalk();
    EXPECT_FALSE(window->isTalking());
    step(10);
    window->talk(12);
    // Now 35 frames have passed since closeTalk, five more than it takes to hide the window, so
    // the talk in between must have kept it open.
    step(25);
    EXPECT_TRUE(shows("TalkWindow")) << "the pending close came upon a talk";
    EXPECT_EQ(controllers.take(), (std::vector<std::string>{"TalkWindow 0 reverse", "TalkWindow 0 forward"}));
    step(10);
    tap();

    window->setWindowMode(1);
    window->closeTalk();
    step();
    EXPECT_EQ(controllers.driven(), (std::vector<std::string>{"TalkWindow 1"})) << "the mode of the moment";
    controllers.take();
    // With the step above this makes 29 frames; the next one is the 30th, completes the half
    // second and hides the window.
    step(28);
    EXPECT_TRUE(shows("TalkWindow"));
    step();
    EXPECT_FALSE(shows("TalkWindow"));
    EXPECT_TRUE(log.contains("[UIManagerWindow] window closed (mode 1)"));

    // Never opened since: nothing to play back.
    part("TalkWindow").setActive(true);
    window->closeTalk();
    step(30);
    EXPECT_FALSE(shows("TalkWindow"));
    EXPECT_TRUE(controllers.take().empty());
}

TEST_F(WindowTalkTest, AMessageMissingFromTheTableShowsNothingAndWaitsForTheTap) {
    boot();
    openWindow();
    window->talk(99);
    step(10);
    EXPECT_TRUE(log.contains("[UIMessages] no message 99"));
    EXPECT_EQ(talkText(), "");
    EXPECT_TRUE(window->isTalking());
    tap();
    EXPECT_FALSE(window->isTalking());
}

TEST_F(WindowTalkTest, AnUnclosedTagShowsTheWholeMessageWithOneWarning) {
    boot();
    openWindow();
    // There is no closing tag to wait for, so the rest of the message comes out together with the
    // b, as a tagged part would.
    EXPECT_EQ(reveal(17), (std::vector<Shown>{{"", 2}, {"a", 2}, {"ab<c", 2}}));
    int warnings = 0;
    for (const engine::LogEntry& entry : log.entries()) {
        warnings += entry.message == "[UIManagerWindow] message 17 has a tag never closed; shown whole";
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(window->isTalking()) << "then waits for the tap";
}

TEST_F(WindowTalkTest, ATalkReadsTheBallsInputAndTheWindowsOwnWithoutABall) {
    boot(640, 1136, true);
    window->talk(18);
    step(31);
    // From the frame after it began the ball ignores this touch: the reveal
    // goes at the released pace, a letter every two frames.
    finger.down();
    step();
    ballInput->disableInput();
    // If the touch still counted as held, these four frames would bring eight letters and finish
    // the message.
    step(4);
    EXPECT_EQ(talkText(), "abcd");
    EXPECT_FALSE(log.contains("own touch input"));

    world->getRumblet()->destroy();
    // The finger has been down all along, so the window's own input gives the held pace: two
    // frames of two letters add "efgh".
    step(2);
    EXPECT_EQ(talkText(), "abcdefgh") << "the window's own input sees the touch held";
    finger.up();
    step();
    finger.down();
    step();
    EXPECT_FALSE(window->isTalking());
    // The change to the window's own input is logged once, although that input is then used frame
    // after frame.
    int lines = 0;
    for (const engine::LogEntry& entry : log.entries()) lines += entry.message.find("own touch input") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace tw::testing
