/*
 * Checks how the window root asks a question: the text is revealed first, then up to three buttons
 * come in, and the answer is an index into the list passed to ask, or -1 while there is none. The
 * tests call ask, press a button or the back key and step, since presses are taken in a frame.
 * isAsking holds until the closing animation has run, but the buttons stay up until finishTalk
 * takes them down.
 */
#include "tests/ui/window_fixture.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tw::testing {
namespace {

class WindowAskTest : public WindowTest {
public:
    // Asks with no message and steps through the frame the choices' animation starts.
    void askUntilChoices(std::vector<std::int32_t> answers) {
        window->ask(-1, answers);
        step();
        // Reading the sounds also starts their count afresh, so the caller hears only what comes
        // after the choices appeared.
        sounds("");
    }
};

TEST_F(WindowAskTest, EachButtonAndTheBackKeyTakeTheirAnswer) {
    boot();
    const std::vector<std::int32_t> all = {20, 21, 22};
    const char* texts[] = {"A", "B", "C"};
    for (int count = 1; count <= 3; ++count) {
        const std::vector<std::int32_t> answers(all.begin(), all.begin() + count);
        for (int press = 0; press <= count; ++press) {  // `count`: the back key
            SCOPED_TRACE(std::to_string(count) + " answers, " +
                         (press == count ? "back key" : "button " + std::to_string(press)));
            // A stale answer, so that the -1 expected after ask shows that asking resets it.
            window->setAnswerNumDirectly(7);
            controllers.take();
            askUntilChoices(answers);
            // Buttons are filled from the end of the list: with three answers Choise00 shows C and
            // Choise02 shows A. The highest button in use, here Choise02, is the one whose
            // animation is played.
            const std::string last = "Choise0" + std::to_string(count - 1);
            EXPECT_EQ(controllers.take(), (std::vector<std::string>{last + " 0 forward"}));
            for (int j = 0; j < 3; ++j) {
                EXPECT_EQ(shows("Choise0" + std::to_string(j)), j < count);
                if (j < count) {
                    EXPECT_EQ(choiseText(j), texts[count - 1 - j]);
                }
            }
            EXPECT_EQ(window->getAnswerNum(), -1);

            if (press == count) {
                finger.back();
            } else {
                choise(press).enablePress();
            }
            step();
            // Button 0 holds the last answer and the back key takes the same one. With three
            // answers both give 2, while button 2 gives 0.
            const int expected = press == count ? count - 1 : count - 1 - press;
            EXPECT_EQ(window->getAnswerNum(), expected);
            EXPECT_EQ(sounds("Select"), 1);
            // The answer can be read at once, but the question stays open while the reverse
            // animation plays; its 0.2 s are 12 frames.
            EXPECT_TRUE(window->isAsking());
            EXPECT_EQ(stepsUntil([&] { return !window->isAsking(); }), 13) << "a frame, then 0.2 s";
            step();
            const std::vector<std::string> runs = controllers.take();
            EXPECT_NE(std::find(runs.begin(), runs.end(), last + " 0 reverse"), runs.end());
            EXPECT_TRUE(shows("Choise00")) << "the buttons stay";
            window->finishTalk();
            EXPECT_FALSE(shows("Choise00"));
            step(31);
        }
    }
}

TEST_F(WindowAskTest, ButtonsPressedTogetherEachSoundAndTheLowestAnswerWins) {
    boot();
    askUntilChoices({20, 21, 22});
    // Buttons 0 and 2 stand for answers 2 and 0, so it is the lower answer that wins and not the
    // lower button.
    choise(0).enablePress();
    choise(2).enablePress();
    step();
    EXPECT_EQ(window->getAnswerNum(), 0);
    EXPECT_EQ(sounds("Select"), 2);
}

TEST_F(WindowAskTest, AQuestionRevealsItsTextFirstAndANegativeIdAsksAtOnce) {
    boot();
    window->ask(10, std::vector<std::int32_t>{20, 21});
    EXPECT_TRUE(window->isAsking());
    EXPECT_TRUE(window->isTalking());
    // Opening takes 30 frames and message 10 then rests after "ab", so at frame 40 the text is
    // still incomplete and the choices have to wait.
    step(40);
    EXPECT_FALSE(shows("Choise00"));
    stepsUntil([&] { return shows("Choise00"); }, 60);
    EXPECT_EQ(talkText(), "ab\ncd");
    EXPECT_FALSE(window->isTalking()) << "a question waits for no tap";
    EXPECT_TRUE(log.contains("[UIManagerWindow] choices: 21 \"B\" | 20 \"A\""));
    finger.back();
    step();
    stepsUntil([&] { return !window->isAsking(); });
    // Answered buttons stay up. Were they not hidden here, the check in the calling frame below
    // would pass on the old ones.
    window->setChoiseVisible(false);
    controllers.take();

    window->ask(-1, std::vector<std::int32_t>{20, 21});
    EXPECT_TRUE(shows("Choise01")) << "in the calling frame";
    EXPECT_FALSE(window->isTalking());
    EXPECT_EQ(talkText(), "ab\ncd") << "under the text there was";
    step();
    EXPECT_EQ(controllers.take(), (std::vector<std::string>{"Choise01 0 forward"})) << "no open animation";
}

TEST_F(WindowAskTest, TheVideoMarkFollowsTheReservation) {
    boot();
    // Nothing takes the buttons down between passes, so in the last pass the mark has to be
    // switched off on a button that is already up.
    for (const bool reserved : {true, true, false}) {
        SCOPED_TRACE(reserved);
        window->reserveVideo4Choise(reserved);
        window->ask(-1, std::vector<std::int32_t>{20, 21});
        EXPECT_EQ(shows("Choise01/Video4Choise"), reserved);
        finger.back();
        step();
        stepsUntil([&] { return !window->isAsking(); });
    }
}

TEST_F(WindowAskTest, TooManyAnswersShowTheFirstThreeAndNoneShowNoChoices) {
    boot();
    // The fourth answer is dropped before the buttons are filled, so Choise00 gets C, the third,
    // and the back key gives 2.
    window->ask(-1, std::vector<std::int32_t>{20, 21, 22, 23});
    EXPECT_TRUE(log.contains("[UIManagerWindow] question -1 has 4 answers: the first three are shown"));
    EXPECT_EQ(choiseText(0), "C");
    EXPECT_EQ(choiseText(2), "A");
    finger.back();
    step();
    EXPECT_EQ(window->getAnswerNum(), 2);
    stepsUntil([&] { return !window->isAsking(); });
    window->finishTalk();
    step(31);

    // Again a stale answer to be reset. With an empty list the question ends by itself when its
    // text is out: 30 frames to open and two for each of eight letters make 46.
    window->setAnswerNumDirectly(1);
    window->ask(18, std::vector<std::int32_t>{});
    EXPECT_TRUE(log.contains("[UIManagerWindow] question 18 has no answers: none shown, answer -1"));
    EXPECT_EQ(stepsUntil([&] { return !window->isAsking(); }), 46) << "0.5 s open, then eight letters";
    EXPECT_EQ(talkText(), "abcdefgh");
    EXPECT_EQ(window->getAnswerNum(), -1);
    EXPECT_FALSE(shows("Choise00"));
}

TEST_F(WindowAskTest, CloseTalkEndsAQuestionInItsTextOrItsChoices) {
    boot();
    window->ask(18, std::vector<std::int32_t>{20, 21});
    // After the 30 opening frames a letter comes every second frame: "a" at 32, "ab" at 34, the
    // next at 36.
    step(35);
    ASSERT_EQ(talkText(), "ab");
    sounds("");
    window->closeTalk();
    EXPECT_FALSE(window->isAsking());
    EXPECT_FALSE(window->isTalking());
    // Long enough for the six letters left, at two frames each, and for the half second the window
    // takes to close.
    step(40);
    EXPECT_EQ(sounds("Talk"), 0) << "its reveal ended with it";
    EXPECT_EQ(talkText(), "");
    EXPECT_FALSE(shows("Choise00"));
    EXPECT_FALSE(shows("TalkWindow"));

    askUntilChoices({20, 21});
    window->closeTalk();
    EXPECT_FALSE(window->isAsking());
    EXPECT_TRUE(shows("Choise00")) << "the buttons stay until finishTalk";
    choise(0).enablePress();
    step(20);
    EXPECT_EQ(window->getAnswerNum(), -1) << "nobody takes the answer any more";
}

TEST_F(WindowAskTest, AHiddenRootLeavesNoQuestionOpen) {
    boot();
    window->ask(18, std::vector<std::int32_t>{20, 21});
    // No step follows, so switching the root off must clear both flags itself and not leave it to
    // a later frame.
    window->sceneObject().setActive(false);
    EXPECT_FALSE(window->isAsking());
    EXPECT_FALSE(window->isTalking());
}

}  // namespace
}  // namespace tw::testing
