/*
 * Opens the small window as a question, as the stage's score panel and as the game's score panel,
 * then plays it through frame by frame with presses, touches and the back key. The score tests
 * fill the world's sequence data first, because the panels take their numbers from it. Becoming
 * inactive and being hidden are two separate moments: the answer or dismissal ends the active
 * state at once, and the window disappears some frames later. Tests that reuse the window step
 * past that close before opening it again.
 */
#include "screens/format_utility.h"
#include "screens/stage_score_lines.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "stage/sequence_data.h"
#include "tests/ui/window_fixture.h"

#include <string>

namespace tw::testing {
namespace {

// The labels by name, so a test reads which line came.
constexpr std::string_view cScoreTable =
    "id,JP,EN\n"
    "2,,Fruit\n3,,Candy\n4,,Star\n10,,Favourite\n11,,Stuffed\n12,,One shot\n13,,Two shots\n14,,Three shots\n"
    "15,,No miss\n16,,Many misses\n17,,Very stuffed\n20,,Total\n21,,Run\n22,,Stages\n23,,Members\n25,,Score\n"
    "40,,Go to stage #STAGEID#?\n41,,Yes\n42,,No\n";

class MiniWindowTest : public WindowTest {
protected:
    void boot() {
        // The table has to be loaded after the base boot so that these short labels are the ones
        // in use. Each test calls boot() itself before anything else.
        WindowTest::boot();
        UIMessages::loadFromText(Language::EN, cScoreTable);
    }
    std::string text(std::string_view path) const {
        return part("MiniWindow/" + std::string(path)).getComponent<engine::TextLabel>()->text();
    }
    // Index 0 is the left button and any other value the right one.
    UIButtonEX& button(int index) const {
        return *part(index ? "MiniWindow/Button01" : "MiniWindow/Button00").getComponent<UIButtonEX>();
    }
    // Without clearing the record, unlike sounds().
    int played(std::string_view name) {
        const std::vector<std::string> lines = engine.get<engine::AudioModule>().kit().recorder().lines();
        const std::string prefix = "play " + std::string(name) + " ";
        return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); }));
    }
    SequenceData& data() const { return *world->getSequenceData(); }
    void clearStage(int candies, int fruits, int shots, int misses) {
        data().resetStageScore();
        for (int i = 0; i < candies; ++i) data().addCandy();
        // The loop starts at 1 because the star added below is counted in fruits: 4 means three
        // apples and a star. At least one fruit is therefore added even for 0.
        for (int i = 1; i < fruits; ++i) data().addFruit(FruitKind::Apple);
        data().addFruit(FruitKind::Star);
        for (int i = 0; i < shots; ++i) data().addShotNum();
        for (int i = 0; i < misses; ++i) data().addMissNum();
        // Settles the stage score from what was added, so it has to come last.
        data().adjustStageScore();
    }
};

// Both buttons are tested in the same frame, left before right. A disabled one beeps and lets the
// test go on to the next, and the back key acts as the left button. In the table, -1 is the answer
// after a quit, and -2 is the test's own mark for a question that is still open.
TEST_F(MiniWindowTest, ChoicesResolvePressesInTheirOrder) {
    boot();
    struct Case {
        const char* name;
        bool left, right, back, quit;
        bool disableLeft, disableRight;
        int answer;
        int beeps;
    };
    const Case cases[] = {
        {"both buttons: the left is tested first", true, true, false, false, false, false, 0, 0},
        {"left disabled, both pressed: one beep, then right", true, true, false, false, true, false, 1, 1},
        {"back key with the left disabled beeps", false, false, true, false, true, false, -2, 1},
        {"both disabled beep each", true, true, false, false, true, true, -2, 2},
        {"a quit wins over a press", true, false, false, true, false, false, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sounds("");
        window->invokeChoise(40, 42, 41, true);
        // Follows the opening and precedes the first step, so the buttons are already disabled
        // when a press is tested.
        window->disableChoise(c.disableLeft, c.disableRight);
        step();
        if (c.left) button(0).enablePress();
        if (c.right) button(1).enablePress();
        if (c.back) finger.back();
        if (c.quit) window->quitChoise();
        step();
        EXPECT_EQ(played("Beep"), c.beeps);
        if (c.answer == -2) {
            EXPECT_TRUE(window->isMiniActive()) << "still waiting";
            // An unanswered question is ended by a quit so that the next case starts from a closed
            // window; the answer then reads -1.
            window->quitChoise();
            step();
        }
        EXPECT_FALSE(window->isMiniActive());
        EXPECT_EQ(window->getMiniAnswerNum(), c.answer == -2 ? -1 : c.answer);
        // One Select per case, whether a press, the back key or a quit ended it.
        EXPECT_EQ(played("Select"), 1);
        step(20);
        EXPECT_FALSE(shows("MiniWindow"));
    }
}

TEST_F(MiniWindowTest, TheQuestionIsExpandedTheLabelsAreNotAndTheSmallLeftShrinks) {
    boot();
    // Set after boot(), whose loads could otherwise clear it.
    UIMessages::setVariable("STAGEID", "07");
    window->invokeChoise(40, 42, 41, true);
    EXPECT_EQ(text("SubText"), "Go to stage 07?");
    EXPECT_EQ(button(0).getSubText()->text(), "No");
    EXPECT_FLOAT_EQ(button(0).getTransform()->transform().localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(button(0).getPos().x, -120.0f);
    EXPECT_FLOAT_EQ(button(1).getPos().x, 120.0f);
    EXPECT_FALSE(shows("MiniWindow/Scores"));
    EXPECT_FALSE(shows("MiniWindow/GameScore"));
    EXPECT_TRUE(shows("MiniWindow/Line"));

    // A back key in the frame the question opens answers it at once.
    window->quitChoise();
    step(30);
    // The question opens in the very frame that still sees the key, with no step in between, and
    // so answers 0 within invokeChoise itself.
    finger.back();
    step();
    window->invokeChoise(40, 42, 41, false);
    EXPECT_EQ(window->getMiniAnswerNum(), 0);
    EXPECT_FALSE(window->isMiniActive());
}

TEST_F(MiniWindowTest, OpeningDuringTheLastCloseEndsThatCloseAndKeepsTheWindow) {
    boot();
    window->invokeChoise(40, 42, 41, false);
    step();
    button(1).enablePress();
    step();
    EXPECT_FALSE(window->isMiniActive());
    step(5);  // the close is under way
    window->invokeChoise(40, 42, 41, false);
    EXPECT_TRUE(window->isMiniActive());
    // 30 frames are more than the first close had left, so a leftover hide would have taken effect
    // by now.
    step(30);
    EXPECT_TRUE(shows("MiniWindow")) << "the old close hid nothing";
    EXPECT_TRUE(shows("MiniWindow/Button00"));
    EXPECT_TRUE(window->isMiniActive());
    button(0).enablePress();
    step();
    EXPECT_EQ(window->getMiniAnswerNum(), 0);
}

// The expected lines are built from the same sequence data that the panel reads, so the test
// checks pacing and display rather than the scoring rules.
TEST_F(MiniWindowTest, TheStagePanelCountsEachLineUpAndEndsOnTheSettledScore) {
    boot();
    struct Case {
        int candies, fruits, shots, misses;
    };
    const Case cases[] = {{0, 1, 1, 0}, {12, 4, 2, 5}, {3, 2, 3, 2}, {40, 9, 7, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.candies);
        clearStage(c.candies, c.fruits, c.shots, c.misses);
        const std::vector<StageScoreLine> lines = StageScoreLines::build(StageScoreLines::tallyOf(data()));
        window->setStageScore();
        EXPECT_TRUE(window->isMiniActive());
        EXPECT_FALSE(shows("MiniWindow/SubText"));

        std::string labels;
        for (const StageScoreLine& line : lines) {
            // Each line is appended to the label, so the expected text grows with the loop instead
            // of being replaced.
            labels += UIMessages::getText(line.labelId) + "\n";
            ASSERT_LT(stepsUntil([&] { return text("Scores/BonusTerm") == labels; }, 120), 120);
            // sounds() empties the record, which makes this the count for the current line alone.
            EXPECT_EQ(sounds("Select"), 1) << "each line's count-up";
            step(24);  // the count-up's 0.4 seconds
            // The total climbs line by line and must stand at this line's subtotal once its
            // count-up ends. The format groups thousands, so 12345 would read 12,345.
            EXPECT_EQ(text("Scores/TotalScoreValue"),
                      FormatUtility::format("{0:#,0}", StageScoreLines::shown(line.scoreAfter)));
        }
        ASSERT_LT(stepsUntil([&] { return shows("MiniWindow/Scores/TotalScoreValueE"); }, 60), 60);
        // The last number comes from the settled score and not from the lines, which ties the two
        // together.
        EXPECT_EQ(text("Scores/TotalScoreValueE"), FormatUtility::format("{0:#,0}", data().getScore()));
        EXPECT_EQ(text("Scores/TotalScore"), "Total");
        EXPECT_EQ(sounds("Cashing"), 1);
        step(10);
        EXPECT_TRUE(window->isMiniActive()) << "waits for the player";
        // The finger was up until now, so this is a fresh touch, which is what dismisses the
        // panel.
        finger.down();
        step();
        EXPECT_FALSE(window->isMiniActive());
        EXPECT_EQ(sounds("Charged"), 1);
        finger.up();
        step(31);
        EXPECT_FALSE(shows("MiniWindow"));
    }
}

TEST_F(MiniWindowTest, TheReplayButtonDismissesTheStagePanelAndHidesItself) {
    boot();
    clearStage(0, 1, 1, 0);
    window->setStageScore();
    ASSERT_LT(stepsUntil([&] { return shows("MiniWindow/Scores/TotalScoreValueE"); }), 600);
    UIButtonEX& replay = *part("MiniWindow/Scores/ReplayButton").getComponent<UIButtonEX>();
    replay.setActive(true);  // only the layout's animations show it
    replay.enablePress();
    step();
    EXPECT_FALSE(window->isMiniActive());
    // The button's own flag is read, which tells its hiding apart from that of the window around
    // it.
    EXPECT_FALSE(part("MiniWindow/Scores/ReplayButton").activeSelf());
}

TEST_F(MiniWindowTest, AHeldTouchSkipsTheCountUpsButDoesNotDismissThePanel) {
    boot();
    clearStage(5, 3, 1, 0);
    // The finger goes down before the panel opens, so it counts as held throughout and not as a
    // new touch.
    finger.down();
    step();
    window->setStageScore();
    const int frames = stepsUntil([&] { return shows("MiniWindow/Scores/TotalScoreValueE"); });
    EXPECT_LE(frames, 32) << "no line waits while the finger is down";
    EXPECT_EQ(text("Scores/TotalScoreValue"), FormatUtility::format("{0:#,0}", data().getScore()));
    step(30);
    EXPECT_TRUE(window->isMiniActive());
    finger.up();
    step();
    // Letting go is not a dismissal either; the back key closes the panel.
    finger.back();
    step();
    EXPECT_FALSE(window->isMiniActive());
}

TEST_F(MiniWindowTest, TheGamePanelCountsUpInGroupsAndMarksOnlyANewHighScore) {
    boot();
    // The better round must come first: its score becomes the high score that the second round,
    // with no candies and more shots, fails to beat.
    for (const bool better : {true, false}) {
        SCOPED_TRACE(better);
        data().resetScore();
        clearStage(better ? 30 : 0, 6, better ? 1 : 5, 0);
        data().adjustGameScore();
        // Makes sure that the chosen numbers really produce the intended case before the panel is
        // judged by it.
        ASSERT_EQ(data().isLastHighScore(), better);
        window->setGameScore();
        EXPECT_FALSE(shows("MiniWindow/Line"));
        step(30 + 1);
        EXPECT_EQ(text("Scores/BonusTerm"), "Run\n");
        // The line values are written without separators, unlike the final number checked below.
        EXPECT_EQ(text("Scores/BonusTermValue"), std::to_string(data().getTotalScore()) + "\n");
        // The Star sound marks the end of the count-up, after which all three lines and the final
        // score are in place.
        ASSERT_LT(stepsUntil([&] { return sounds("Star") == 1; }, 400), 400);
        EXPECT_EQ(text("GameScore/Scorenum"), FormatUtility::format("{0:#,0}", data().getGameScore()));
        EXPECT_EQ(shows("MiniWindow/GameScore/IsHighScore"), better);
        EXPECT_EQ(text("Scores/BonusTerm"), "Run\nStages\nMembers\n");
        finger.back();
        step();
        EXPECT_FALSE(window->isMiniActive());
        EXPECT_FALSE(shows("MiniWindow/GameScore/IsHighScore"));
        // The lines and the high score mark are cleared on dismissal, before the window is hidden,
        // so the next round does not inherit them.
        EXPECT_EQ(text("Scores/BonusTerm"), "");
        step(31);
        EXPECT_FALSE(shows("MiniWindow"));
    }
}

}  // namespace
}  // namespace tw::testing
