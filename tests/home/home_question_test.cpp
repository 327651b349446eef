/*
 * Checks the hub's question buttons: which are up, which press counts as the answer, and when the
 * answer can be read. showHomeAsk() raises the buttons and clears the last answer to -1; a press
 * is taken on the next step, its number appears after a delay of 0.2 s, and the buttons go down
 * one frame after that. Presses are set straight on the buttons, so the tests choose the exact
 * frame on which each one falls.
 */
#include "engine/base/time.h"
#include "tests/home/home_hub_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

class HomeQuestionTest : public testing::HomeHubTest {
protected:
    // Hides the fixture's shown(const Rumblet&) within this class.
    std::vector<bool> shown() const {
        return {answerButton(0).isActive(), answerButton(1).isActive(), answerButton(2).isActive()};
    }
};

TEST_F(HomeQuestionTest, ThePressedAnswerIsReadAfterTheDelayAndTheButtonsGoAFrameLater) {
    struct Case {
        const char* name;
        std::vector<std::string> answers;
        std::vector<int> pressed;  // on one frame
        // Must not change the choice: in the second case button 1 is pressed, then button 0 during
        // the delay, and the answer stays 1.
        int later;                 // pressed during the delay, -1 none
        int chosen;
    };
    const Case cases[] = {
        {"one answer", {"Yes"}, {0}, -1, 0},
        {"the second of two", {"Yes", "No"}, {1}, 0, 1},
        {"the third of three", {"A", "B", "C"}, {2}, 1, 2},
        {"the lowest of two at once wins", {"A", "B", "C"}, {2, 1}, -1, 1},
    };
    bootHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The explicit span selects the form that takes the texts rather than a count.
        home->showHomeAsk(std::span<const std::string>(c.answers));
        const int n = int(c.answers.size());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(answerButton(i).isActive(), i < n) << i;
            if (i < n) {
                EXPECT_EQ(answerButton(i).getSubText()->text(), c.answers[std::size_t(i)]);
            }
        }
        EXPECT_EQ(home->getLastHomeAnswer(), -1);
        step(3);
        for (int i : c.pressed) answerButton(i).enablePress();
        step();
        const float pressedAt = engine::Time::time();
        EXPECT_EQ(sounds("Select"), 1);
        if (c.later >= 0) answerButton(c.later).enablePress();
        int frames = 0;
        // The limit of 60 frames makes a lost answer fail the test instead of hanging it.
        while (home->getLastHomeAnswer() < 0 && frames < 60) {
            step();
            ++frames;
        }
        EXPECT_EQ(home->getLastHomeAnswer(), c.chosen);
        // 0.2 s is 12 frames at 60 per second; the answer may come up to one frame late but not
        // early, and 1e-4 allows for float rounding in the summed time.
        EXPECT_GE(engine::Time::time() - pressedAt, 0.2f - 1e-4f);
        EXPECT_LT(engine::Time::time() - pressedAt, 0.2f + 1.0f / 60.0f);
        EXPECT_EQ(sounds("Select"), 0) << "one Select for the question";
        for (int i = 0; i < n; ++i) EXPECT_TRUE(answerButton(i).isActive()) << "still up on the answer's frame";
        step();
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(answerButton(i).isActive()) << i;
        // The answer outlives its buttons, until the next question resets it.
        step(20);
        EXPECT_EQ(home->getLastHomeAnswer(), c.chosen);
    }
}

TEST_F(HomeQuestionTest, TheCountFormTouchesOnlyTheFirstButtons) {
    bootHub();
    // Raised by hand as a marker: calls for two buttons must leave the third as it is. Each check
    // below builds on the state left by the one before.
    answerButton(2).setActive(true);
    home->hideHomeAsk(2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    home->showHomeAsk(2);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    home->hideHomeAsk(1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true}));
    home->hideHomeAsk(3);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(HomeQuestionTest, CountsOutsideTheButtonsAreClampedWithAWarning) {
    bootHub();
    home->showHomeAsk(5);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(log.contains("[HomeStage] showHomeAsk: 5 answers asked for, 3 used"));
    // Clamped to 0, so nothing is hidden and all three stay up from the call before.
    home->hideHomeAsk(-1);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(log.contains("[HomeStage] hideHomeAsk: -1 answers asked for, 0 used"));
}

// With no answer to wait for, the wait goes on a frame at a time, forever.
TEST_F(HomeQuestionTest, NoAnswersNeverAnswer) {
    bootHub();
    engine::SequenceHandle wait = home->startSequence(home->seq_ShowHomeAsk(0), "seq_ShowHomeAsk");
    // No button belongs to a question with zero answers, so one is raised and pressed by hand; the
    // wait must ignore it.
    answerButton(0).setActive(true);
    answerButton(0).enablePress();
    step(30);
    EXPECT_FALSE(wait.isDone());
    EXPECT_EQ(home->getLastHomeAnswer(), -1);
    EXPECT_EQ(sounds("Select"), 0);
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// A press made while the last answer was being taken belongs to that
// question: the next one starts with none.
TEST_F(HomeQuestionTest, APressLeftFromTheLastQuestionIsNoAnswer) {
    bootHub();
    const std::vector<std::string> answers{"A", "B", "C"};
    home->showHomeAsk(std::span<const std::string>(answers));
    answerButton(1).enablePress();
    step();
    // Nothing takes this press before the buttons go down, so it would still be set when the next
    // question starts.
    answerButton(0).enablePress();  // too late: 1 is being taken
    stepsUntil([this] { return !answerButton(1).isActive(); });
    ASSERT_EQ(home->getLastHomeAnswer(), 1);
    home->showHomeAsk(std::span<const std::string>(answers));
    // 30 frames are well past the 12 of the answer delay, so a leftover press that counted would
    // show by now.
    step(30);
    EXPECT_EQ(home->getLastHomeAnswer(), -1);
    EXPECT_TRUE(answerButton(0).isActive());
}

}  // namespace
}  // namespace tw
