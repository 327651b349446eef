/*
 * Plays touches and keys into the running home scene and checks how the hub, the HUD and the menu
 * share them. A script gives the frame of each press and release, and the tests step to known
 * points between them, so the step counts belong to the scripts and have to change with them.
 */
#include "home/home_stage.h"
#include "screens/ui_game_menu.h"
#include "tests/integration/interaction_fixture.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

class HomeInteractionsRunTest : public testing::InteractionTest {
protected:
    HomeStage& home() { return *world()->getHomeStage(); }
    UIGameMenu& menu() { return *part("GameMenu").getComponent<UIGameMenu>(); }
};

TEST_F(HomeInteractionsRunTest, TheMenusLastEntryStopsTheMusicAndLoadsTheTitle) {
    // An empty scene under the title's name gives the load a target without its content.
    engine.library().addScene("Title", {});
    ready("HomeStage");
    backKey();
    ASSERT_TRUE(stepUntil([&] { return menu().isActive(); }, 120));
    EXPECT_TRUE(logged("[UIManager2D] menu home: 6002 6010 6052 6004"));
    // Takes out and drops the sounds heard so far, so that only those after the tap are searched.
    sounds();
    tap("GameMenu/Menu03");
    std::vector<std::string> heard;
    const auto musicStopped = [&heard] {
        return std::any_of(heard.begin(), heard.end(), [](const std::string& l) { return l.starts_with("stop BGM"); });
    };
    // The menu takes the answer in its own next frame.
    for (int frame = 0; frame < 5 && !musicStopped(); ++frame) {
        const std::vector<std::string> more = sounds();
        heard.insert(heard.end(), more.begin(), more.end());
        if (!musicStopped()) step();
    }
    EXPECT_TRUE(musicStopped()) << ::testing::PrintToString(heard);
    step();
    EXPECT_NE(engine.scenes().getSceneByName("Title"), nullptr);
    EXPECT_EQ(engine.scenes().getSceneByName("HomeStage"), nullptr);
}

TEST_F(HomeInteractionsRunTest, AfterASnapshotTheShopButtonsReturnOnlyToAnIdleBall) {
    for (bool idle : {true, false}) {
        SCOPED_TRACE(idle ? "idle" : "frozen");
        ready("HomeStage");
        home().showShopButtonBase();
        tap("ButtonSnap", 1);
        ASSERT_TRUE(hud().isState(UIState::Snap));
        EXPECT_FALSE(home().isShopButtonBaseShown());
        EXPECT_FALSE(home().isAreaVisible());
        EXPECT_FALSE(home().isStardustVisible());
        // Frozen while the snapshot is still open, so the ball is not idle when the HUD returns.
        if (!idle) ball()->setFreeze(true);
        tapSnapshotBack();
        EXPECT_TRUE(hud().isState(UIState::Idle));
        EXPECT_EQ(home().isShopButtonBaseShown(), idle);
        EXPECT_TRUE(home().isAreaVisible());
        EXPECT_TRUE(home().isStardustVisible());
        EXPECT_TRUE(shows("Lives") == WorldTest::shows(hud(), "Lives")) << "the lives panel is not touched";
    }
}

TEST_F(HomeInteractionsRunTest, TheCameraModesHideTheShopButtonsForTheirDuration) {
    ready("HomeStage");
    home().showShopButtonBase();
    // The press comes at frame 0 and the release at frame 5. The first step shows the bar hidden,
    // and five more take in the release and end the mode.
    play({{0, "down 1 " + xy(at("ButtonRotate"))}, {5, "up 1"}});
    step();
    EXPECT_FALSE(home().isShopButtonBaseShown());
    step(5);
    EXPECT_TRUE(hud().isState(UIState::Idle));
    EXPECT_TRUE(home().isShopButtonBaseShown());

    // This mode lasts beyond the tap and ends with the back button.
    tap("ButtonMove");
    EXPECT_FALSE(home().isShopButtonBaseShown());
    tap("ButtonBack");
    EXPECT_TRUE(hud().isState(UIState::Idle));
    EXPECT_TRUE(home().isShopButtonBaseShown());
}

// The news board opens by itself over an idle ball; a tap on the rotate
// button under it is the board's and starts no mode.
TEST_F(HomeInteractionsRunTest, TheNewsBoardHoldsTheHudUntilItCloses) {
    ready("HomeStage");
    // The flag has to be cleared, since a board already shown in this run does not open again.
    HomeStage::mNoticeShownOnce = false;
    home().seasonEventCheck();
    step(40);  // the board reads its buttons after 0.5 s
    ASSERT_TRUE(home().mNoticeRoot->activeSelf());
    EXPECT_FALSE(hud().isState(UIState::Idle));
    // A 20-frame press: one step closes the board, and ten more leave the finger down on the
    // rotate button, where a mode would start if the HUD took the same touch.
    play({{0, "down 1 " + xy(at("ButtonRotate"))}, {20, "up 1"}});
    step();
    EXPECT_FALSE(home().mNoticeRoot->activeSelf()) << "the tap closes the board";
    step(10);  // the finger stays on the rotate button
    EXPECT_TRUE(hud().isState(UIState::Idle)) << "and starts no rotate mode";
    EXPECT_FALSE(logged("rotate mode"));
    EXPECT_TRUE(home().isShopButtonBaseShown());
    // Passes the release at frame 20, so that the next press is a new touch.
    step(12);

    // The next tap on it is the HUD's: the bar stays away for the whole mode.
    play({{0, "down 1 " + xy(at("ButtonRotate"))}, {20, "up 1"}});
    step();
    EXPECT_TRUE(hud().isState(UIState::Rotate));
    // With the step above these make 20 frames of holding; the two steps after the loop take in
    // the release.
    for (int frame = 0; frame < 19; ++frame) {
        step();
        ASSERT_FALSE(home().isShopButtonBaseShown()) << frame;
    }
    step(2);
    EXPECT_TRUE(hud().isState(UIState::Idle));
    EXPECT_TRUE(home().isShopButtonBaseShown());
}

}  // namespace
}  // namespace tw
