#include "engine/ui/canvas.h"
#include "stage/scenario_player.h"
#include "stage/stage_manager.h"
#include "tests/home/home_hub_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace tw {
namespace {

// Talks with the fruits keeper through the real talk window: lines are
// tapped away, questions answered by pressing a choice button.
class HomeFruitsTalkTest : public testing::HomeHubTest {
protected:
    HomeFruitsTalkTest() { bootHub(); }

    void script(const std::string& lines) { ScenarioPlayer::loadScenarioText("h\nh\nBEGIN,101,,,\n" + lines); }

    // Until the area is left; the score board button's state each frame.
    void talk(std::vector<int> answers) {
        home->enterShop(HomeAreaKind::Fruits, *ball, -1);
        std::size_t next = 0;
        for (int frame = 0; frame < 1200 && home->getCurrentArea() != HomeAreaKind::Invalid; ++frame) {
            const bool choosing = window->isAsking() && shows("Choise00");
            if (choosing && frame % 10 == 0) {
                // The window stacks the choices from the bottom: the last
                // button holds the first answer.
                int shownChoices = 0;
                while (shownChoices < 3 && shows("Choise0" + std::to_string(shownChoices))) ++shownChoices;
                const int answer = next < answers.size() ? answers[next++] : 0;
                choise(shownChoices - 1 - answer).enablePress();
            } else if (!window->isAsking() && window->isTalking() && frame % 10 == 0) {
                finger.down();
            } else {
                finger.up();
            }
            step();
            boardActive.push_back(home->mScoreBoardButton->isActive());
        }
        ASSERT_EQ(home->getCurrentArea(), HomeAreaKind::Invalid);
    }

    // The hub's lines about the talk, in order.
    std::vector<std::string> talkLines() const {
        std::vector<std::string> lines;
        for (const engine::LogEntry& entry : log.entries()) {
            const std::string& line = entry.message;
            if (line.find("fruits") != std::string::npos || line.find("keeper") != std::string::npos ||
                line.find("trees") != std::string::npos) {
                lines.push_back(line.starts_with("[HomeStage] trees") ? "trees" : line);
            }
        }
        return lines;
    }

    std::vector<bool> boardActive;
};

TEST_F(HomeFruitsTalkTest, TheScriptBranchesOnTheAnswerAndRunsEachNumberedEvent) {
    const std::string lines =
        "TALK,,20,0,1\n"
        "ASK,2,21,0,2\n"
        "ANSWER,5,22,,\n"
        "ANSWER,6,23,,\n"
        "LABEL,5,,,\n"
        "EVENT,0,,,\n"
        "EVENT,7,,,\n"
        "JUMPIF,6,,40,\n"  // no tree 1 in a new save: always taken
        "TALK,,22,0,1\n"
        "LABEL,6,,,\n"
        "LEAVE,1,,,\n"
        "TALK,,23,0,2\n"
        "FINISH,,,,\n";
    struct Case {
        int answer;
        std::vector<std::string> expected;
    };
    const std::string trees = "trees";
    const Case cases[] = {
        {0,
         {trees, "[HomeStage] Fruits keeper expression 1", "[HomeStage] Fruits keeper expression 2",
          "[HomeStage] fruits event 7", trees, "[HomeStage] fruits talk finished"}},
        {1,
         {trees, "[HomeStage] Fruits keeper expression 1", "[HomeStage] Fruits keeper expression 2",
          "[HomeStage] fruits talk finished"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        script(lines);
        log.clear();
        talk({c.answer});
        EXPECT_EQ(talkLines(), c.expected);
        EXPECT_EQ(window->getAnswerNum(), c.answer);
        EXPECT_FALSE(window->isTalking());
        EXPECT_FALSE(home->mScoreBoardButton->isActive());
    }
}

// FINISH first: the window closes, the button comes and goes in one step,
// and the hub is left 0.4 s later.
TEST_F(HomeFruitsTalkTest, ATalkThatFinishesAtOnceLeavesAfterTheWait) {
    script("FINISH,,,,\n");
    talk({});
    EXPECT_TRUE(std::none_of(boardActive.begin(), boardActive.end(), [](bool on) { return on; }));
    EXPECT_TRUE(log.contains("[HomeStage] fruits talk finished"));
    const int afterEntry = int(boardActive.size());
    EXPECT_NEAR(afterEntry / 60.0f, 1.4f, 0.05f);
}

TEST_F(HomeFruitsTalkTest, TheScoreBoardButtonIsUpOnlyWhileTheKeeperTalks) {
    script("TALK,,20,0,1\nTALK,,21,0,1\nFINISH,,,,\n");
    talk({});
    const auto firstOn = std::find(boardActive.begin(), boardActive.end(), true);
    ASSERT_NE(firstOn, boardActive.end());
    const auto lastOn = std::find(boardActive.rbegin(), boardActive.rend(), true);
    EXPECT_GE(firstOn - boardActive.begin(), 59) << "not before the talk begins";
    EXPECT_TRUE(std::all_of(firstOn, lastOn.base(), [](bool on) { return on; }));
    EXPECT_FALSE(boardActive.back());
}

// The scene may go mid-talk; the player, which lives on, must then call
// nothing of the hub.
TEST_F(HomeFruitsTalkTest, AHubGoneMidTalkIsNotCalledAgain) {
    script("TALK,,20,0,1\nTALK,,21,0,2\nFINISH,,,,\n");
    home->enterShop(HomeAreaKind::Fruits, *ball, -1);
    step(80);
    ASSERT_TRUE(window->isTalking());
    scenes.destroy(home->sceneObject());
    step();
    EXPECT_EQ(ScenarioPlayer::step(), 0);  // the next line: its slots find no hub
    EXPECT_EQ(ScenarioPlayer::step(), -1);
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

class HomeScoreBoardButtonTest : public HomeFruitsTalkTest {
protected:
    bool talkWindowShown() const { return window->getComponent<engine::Canvas>()->enabled(); }

    // Into the keeper's first line, then a press on the board button.
    void pressDuringTheTalk(const std::string& lines = "TALK,,20,0,1\nTALK,,21,0,1\nFINISH,,,,\n") {
        script(lines);
        home->enterShop(HomeAreaKind::Fruits, *ball, -1);
        step(80);
        ASSERT_TRUE(window->isTalking());
        ASSERT_TRUE(home->mScoreBoardButton->isActive());
        home->mScoreBoardButton->enablePress();
        step();
        EXPECT_FALSE(talkWindowShown());
        EXPECT_FALSE(home->mScoreBoardButton->isPressed()) << "the press is taken";
    }
};

TEST_F(HomeScoreBoardButtonTest, TheBoardOpensOverAHiddenTalkAndTheTalkComesBack) {
    ASSERT_EQ(world->getStageManager(), nullptr);
    pressDuringTheTalk();
    const int frames = stepsUntil([this] { return log.contains("[HomeStage] score board opened"); }, 60);
    EXPECT_GE(frames, 6) << "the manager's scene is added and given 0.1 s";
    ASSERT_NE(world->getStageManager(), nullptr);
    EXPECT_TRUE(world->getStageManager()->isScoreGoalOpened());
    EXPECT_EQ(sounds("NextMenu"), 1);
    EXPECT_FALSE(talkWindowShown());
    step(30);
    EXPECT_FALSE(talkWindowShown()) << "hidden while the board is up";
    // The player shuts the board.
    engine::SceneObject* board = scenes.findObject("ScoreBoard");
    ASSERT_NE(board, nullptr);
    board->setActive(false);
    step(2);
    EXPECT_TRUE(talkWindowShown());
    EXPECT_TRUE(log.contains("[HomeStage] score board closed"));
}

// A tap under the board can end the keeper's line; a talk that finishes
// meanwhile must not leave its window hidden for the next one.
TEST_F(HomeScoreBoardButtonTest, ATalkEndingUnderTheBoardLeavesItsWindowShown) {
    pressDuringTheTalk("TALK,,20,0,1\nFINISH,,,,\n");
    stepsUntil([this] { return log.contains("[HomeStage] score board opened"); }, 60);
    // Taps end the keeper's only line under the board.
    for (int i = 0; i < 30 && home->getCurrentArea() != HomeAreaKind::Invalid; ++i) {
        finger.down();
        step();
        finger.up();
        step(9);
    }
    ASSERT_EQ(home->getCurrentArea(), HomeAreaKind::Invalid);
    EXPECT_TRUE(talkWindowShown());
}

TEST_F(HomeScoreBoardButtonTest, AManagerThatNeverComesIsAnErrorAndTheTalkGoesOn) {
    engine.library().addScene("StageManager", {});
    pressDuringTheTalk();
    // The hub waits for the manager five seconds before it gives up.
    step(5 * 60 + 20);
    EXPECT_TRUE(log.contains("[HomeStage] seq_ScoreBoardButton: no stage manager; the score board stays shut"));
    EXPECT_TRUE(talkWindowShown());
    EXPECT_TRUE(window->isTalking());
    EXPECT_TRUE(home->mScoreBoardButton->isActive()) << "ready for another try";
}

}  // namespace
}  // namespace tw
