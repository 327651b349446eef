/*
 * Runs the game menu inside the authored HUD, frame by frame, and checks its layout, timing,
 * answers and closing. A test opens a list, steps frames, and then reads positions, window size or
 * the last answer; presses are set directly on the buttons. Opening starts two things that run
 * side by side, the window's growth and the entries' appearance, and answers are taken only after
 * the second has ended. The tests count in frames, at 60 to a second of game time.
 */
#include "screens/ui_game_menu.h"

#include "core/game_utility_scene.h"
#include "engine/base/time.h"
#include "tests/ui/hud_fixture.h"
#include "tests/ui/window_fixture.h"

#include <string>
#include <vector>

namespace tw::testing {
namespace {

// There are eight texts for seven slots, so a list that is one too long still names a real
// message.
constexpr std::string_view cMenuTable =
    "id,JP,EN\n"
    "#\n"
    "1,,one\n2,,two\n3,,three\n4,,four\n5,,five\n6,,six\n7,,seven\n8,,eight\n";

// The authored HUD's menu on a 640 x 1136 screen, its first frames run.
class GameMenuTest : public HudTest {
public:
    // The finger becomes the input source before the HUD boots. The texts must be loaded before a
    // menu is opened, as the entries show them by id.
    void SetUp() override {
        engine::Input::setSource(&finger);
        boot(640, 1136);
        UIMessages::loadFromText(Language::EN, cMenuTable);
        menu = GameUtility::findComponent<UIGameMenu>(hud->transform(), "GameMenu");
        ASSERT_NE(menu, nullptr);
        hud->setEnabled(false);  // its back key opens and closes the menu; the menu is tested alone
    }

    // Looked up on each call by index 0 to 6, which gives "Menu00" to "Menu06".
    UIButtonEX& item(int i) const { return button("GameMenu/Menu0" + std::to_string(i)); }
    UIButtonEX& cancel() const { return button("GameMenu/Cancel"); }
    bool shows(std::string_view path) const { return child(path).activeInHierarchy(); }
    // openMenu sets the list and its target height; blinkMenuItems then lets the entries appear.
    void open(const std::vector<std::int32_t>& ids) {
        menu->openMenu(ids);
        menu->blinkMenuItems();
    }
    // Through the last entry's appearance and the enable delay.
    void openAndWait(const std::vector<std::int32_t>& ids) {
        open(ids);
        // One second. The longest list needs 7 x 0.03 + 0.2 = 0.41 s for its entries, and the
        // window 0.4 s to grow.
        steps(60);
        ASSERT_TRUE(menu->isActive());
    }

    FingerInput finger;
    engine::LogCapture log;
    UIGameMenu* menu = nullptr;
};

TEST_F(GameMenuTest, AtStartTheMenuIsClosed) {
    EXPECT_FALSE(shows("GameMenu"));
    EXPECT_FALSE(menu->isActive());
    EXPECT_EQ(menu->getLastAnswerNum(), -1);
}

TEST_F(GameMenuTest, EntriesAndCancelStandAtTheirRowsAndTheHeightIsKnownAtOnce) {
    struct Case {
        std::vector<std::int32_t> ids;
        std::vector<float> ys;
        float cancelY;
        float height;
    };
    // Rows are 110 apart and centred on -5: four entries start at -5 + 3 x 55 = 160. Cancel stands
    // 120 below the last entry, here -170 - 120 = -290. The height is 130 for one entry and 110
    // for each further one, so 130 + 3 x 110 = 460.
    const Case cases[] = {
        {{1}, {-5.0f}, -125.0f, 130.0f},
        {{1, 2, 3, 4}, {160.0f, 50.0f, -60.0f, -170.0f}, -290.0f, 460.0f},
        {{1, 2, 3, 4, 5, 6, 7}, {325.0f, 215.0f, 105.0f, -5.0f, -115.0f, -225.0f, -335.0f}, -455.0f, 790.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids.size());
        open(c.ids);
        // Asked before a frame has run, while the window itself is still growing.
        EXPECT_FLOAT_EQ(menu->getTargetHeight(), c.height);
        steps(60);
        for (std::size_t i = 0; i < c.ys.size(); ++i) {
            EXPECT_FLOAT_EQ(item(int(i)).getPos().y, c.ys[i]) << i;
            EXPECT_EQ(item(int(i)).getSubText()->text(), UIMessages::getText(c.ids[i]));
        }
        EXPECT_FLOAT_EQ(cancel().getPos().y, c.cancelY);
        EXPECT_EQ(menu->getWindowSize(), engine::Vector2(1000.0f, c.height));
        menu->closeMenu(true);
        // Lets the close finish, so the next list opens from a shut window.
        steps(30);
    }
}

TEST_F(GameMenuTest, TheWindowGrowsFromZeroOverFourTenthsOfGameTime) {
    open({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(menu->getWindowSize(), engine::Vector2(1000.0f, 0.0f));
    std::vector<float> heights;
    for (int frame = 0; frame < 30; ++frame) {
        steps(1);
        heights.push_back(menu->getWindowSize().y);
    }
    EXPECT_GT(heights[0], 0.0f);
    EXPECT_LT(heights[10], 680.0f);
    for (std::size_t i = 1; i < heights.size(); ++i) EXPECT_GE(heights[i], heights[i - 1]) << i;
    // Index 22 is the state after 23 frames, about 0.38 s, so the window must still be short of
    // its end height.
    EXPECT_LT(heights[22], 680.0f);
    EXPECT_FLOAT_EQ(heights[29], 680.0f) << "the end height once 0.4 s have passed";
    // Half speed: twice the frames.
    menu->closeMenu(true);
    steps(30);
    engine::Time::setTimeScale(0.5f);
    open({1, 2, 3, 4, 5, 6});
    // At half speed 24 frames are 0.2 s of game time; the 24 after them complete the 0.4 s.
    steps(24);
    EXPECT_LT(menu->getWindowSize().y, 680.0f);
    steps(24);
    EXPECT_FLOAT_EQ(menu->getWindowSize().y, 680.0f);
    // The scale is set through a static call and not on the fixture, so it is put back to normal.
    engine::Time::setTimeScale(1.0f);
}

TEST_F(GameMenuTest, EntriesComeInOneByOneAndCancelLast) {
    open({1, 2, 3});
    std::vector<int> shownPerFrame;
    for (int frame = 0; frame < 10; ++frame) {
        int shown = 0;
        for (int i = 0; i < 3; ++i) shown += item(i).isActive() ? 1 : 0;
        // The cancel button counts as ten, so 13 means three entries and cancel. The state is read
        // before the step, which makes the first number the one at opening.
        shownPerFrame.push_back(shown + (cancel().isActive() ? 10 : 0));
        steps(1);
    }
    // A frame's wait, then one entry every 0.03 s (two frames), the cancel button after the last.
    EXPECT_EQ(shownPerFrame, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 13, 13, 13}));
}

TEST_F(GameMenuTest, PressesCountOnlyOnceEveryEntryHasAppeared) {
    open({1, 2, 3, 4});
    int frames = 0;
    // The limit of 60 ends the loop if the menu never becomes active.
    while (!menu->isActive() && frames < 60) {
        EXPECT_FALSE(item(0).interactable());
        // Held down from the start, when it must not count; the press is still there once the menu
        // accepts answers.
        item(2).enablePress();
        steps(1);
        ++frames;
        EXPECT_EQ(menu->getLastAnswerNum(), -1);
    }
    // 0.32 s is 19.2 frames, so the twentieth is the first to reach it.
    EXPECT_EQ(frames, 20) << "4 x 0.03 + 0.2 s";
    EXPECT_TRUE(item(3).interactable());
    steps(1);
    EXPECT_EQ(menu->getLastAnswerNum(), 2) << "a finger still down counts";
    EXPECT_TRUE(log.contains("[UIGameMenu] answer 2"));

    item(2).disablePress();
    item(0).enablePress();
    item(3).enablePress();
    steps(1);
    EXPECT_EQ(menu->getLastAnswerNum(), 3) << "the last slot pressed wins";
    cancel().enablePress();
    steps(1);
    EXPECT_EQ(menu->getLastAnswerNum(), UIGameMenu::cCancelAnswer) << "cancel over every entry";

    // The buttons are released before the reset, because one still down would be taken as an
    // answer in the next frame.
    for (UIButtonEX* b : {&item(0), &item(3), &cancel()}) b->disablePress();
    menu->resetAnswer();
    EXPECT_TRUE(menu->isActive());
    EXPECT_EQ(menu->getLastAnswerNum(), -1);
    finger.back();
    // The HUD is disabled, so it is the menu that reads the back key and answers as cancel.
    steps(1);
    EXPECT_EQ(menu->getLastAnswerNum(), UIGameMenu::cCancelAnswer);
}

TEST_F(GameMenuTest, AShorterListAfterBlinkingLeavesTheOldSlotsHidden) {
    openAndWait({1, 2, 3, 4, 5, 6});
    // Opened over the six entries without a close, so openMenu itself has to clear the four slots
    // no longer used.
    open({7, 8});
    steps(60);
    for (int i = 0; i < UIGameMenu::cMaxItems; ++i) EXPECT_EQ(item(i).isActive(), i < 2) << i;
    EXPECT_FLOAT_EQ(item(1).getPos().y, -60.0f);
    EXPECT_FLOAT_EQ(cancel().getPos().y, -180.0f);
    EXPECT_FLOAT_EQ(menu->getTargetHeight(), 240.0f);
}

TEST_F(GameMenuTest, TheBellStandsLevelWithItsEntry) {
    openAndWait({1, 2, 3, 4});
    menu->setBell(1, 7);
    EXPECT_TRUE(shows("GameMenu/BellNum"));
    // The number is padded to two digits. Entry 1 of four stands at 50, and the bell has to share
    // that height.
    EXPECT_EQ(child("GameMenu/BellNum/SubText").getComponent<engine::TextLabel>()->text(), "07");
    EXPECT_FLOAT_EQ(rect("GameMenu/BellNum").anchoredPosition().y, item(1).getPos().y);
    menu->disableBell();
    EXPECT_FALSE(shows("GameMenu/BellNum"));
}

TEST_F(GameMenuTest, ClosingShrinksTheWindowAndHidesItOnlyWhenAsked) {
    for (const bool hide : {true, false}) {
        SCOPED_TRACE(hide);
        openAndWait({1, 2});
        menu->setBell(0, 1);
        menu->closeMenu(hide);
        EXPECT_FALSE(menu->isActive());
        EXPECT_FALSE(cancel().isActive());
        EXPECT_FALSE(item(0).isActive());
        EXPECT_FLOAT_EQ(item(1).getPos().y, UIGameMenu::cHiddenY);
        EXPECT_FALSE(shows("GameMenu/BellNum"));
        // 12 frames are 0.2 s, partway through the shrinking; 18 more bring it to 0.5 s, past the
        // end.
        steps(12);
        EXPECT_GT(menu->getWindowSize().y, 0.0f);
        EXPECT_LT(menu->getWindowSize().y, 240.0f);
        EXPECT_TRUE(shows("GameMenu"));
        steps(18);
        // Without hide the menu object stays active although its window has shrunk to nothing.
        EXPECT_EQ(shows("GameMenu"), !hide);
        EXPECT_FLOAT_EQ(menu->getWindowSize().y, 0.0f);
    }
}

TEST_F(GameMenuTest, ReopeningWhileClosingReplacesTheClose) {
    openAndWait({1, 2});
    menu->closeMenu(true);
    steps(5);
    // The wait lasts well beyond the end of the first close, so a hide left over from it would
    // have struck by now.
    openAndWait({1, 2, 3});
    EXPECT_TRUE(shows("GameMenu")) << "the old close does not hide the new list";
    EXPECT_FLOAT_EQ(menu->getWindowSize().y, 350.0f);
}

TEST_F(GameMenuTest, InputOutsideTheSevenSlotsIsRefusedWithOneLine) {
    openAndWait({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_TRUE(log.contains("[UIGameMenu] a list of 8 entries; the first 7 are shown"));
    EXPECT_FLOAT_EQ(menu->getTargetHeight(), 790.0f);
    EXPECT_EQ(item(6).getSubText()->text(), "seven");

    log.clear();
    // Index 7 is the first one past the slots. This call and the next add one warning each,
    // counted from the clear above.
    menu->changeMenuMessage(7, "x");
    menu->setBell(-1, 3);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.contains("[UIGameMenu] setBell: entry -1 is outside 0..6; ignored"));
    EXPECT_FALSE(shows("GameMenu/BellNum"));
    // 6 is the last valid index, and the text changes while the menu is open.
    menu->changeMenuMessage(6, "Music:ON");
    EXPECT_EQ(item(6).getSubText()->text(), "Music:ON");
}

}  // namespace
}  // namespace tw::testing
