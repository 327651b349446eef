/*
 * Opens the member picker on a running stage and works it with scripted touches, checking the
 * strip's layout, the choice made and the closing. open() brings up the stage and the screen and
 * empties the sound and log records, so each check sees only what the test itself caused. Touch
 * helpers write a small script and step past its end before they return. Positions come in two
 * kinds that must not be mixed: pixels for touching, anchored units for the layout.
 */
#include "ball/rumblet.h"
#include "engine/audio/audio_module.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "screens/ui_chara_select.h"
#include "tests/integration/stage_map_fixture.h"
#include "ui/ui_manager_2d.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>

namespace tw::testing {
namespace {

// A new game's team (Pip, Usa, Tora; slots 3 and 4 empty) on a stage, the
// ball frozen as the 2D UI freezes it for the screen, touched through the
// scripted pointer pass on the default 1080 x 1920 screen.
class CharaSelectTest : public StageMapTest {
protected:
    UICharaSelect& open() {
        playWithMap(12);
        // The screen is invoked directly, so the freeze that normally comes with it has to be made
        // here first.
        ball()->setFreeze(true);
        UICharaSelect& select = *world()->getUI2D()->getCharaSelect();
        select.invoke();
        step(2);
        engine.get<engine::AudioModule>().kit().recorder().clear();
        log.clear();
        return select;
    }
    // The path is relative to the screen's root, and an empty path means the root itself. It must
    // name an existing part, as the result is used straight away.
    engine::SceneObject& part(std::string_view path) {
        const std::string full = path.empty() ? "CharaSelect" : "CharaSelect/" + std::string(path);
        return world()->getUI2D()->transform().find(full)->sceneObject();
    }
    // The transform's position on this canvas serves as the pixel to touch. The name pattern
    // allows for one digit.
    engine::Vector2 cardPixel(int card) {
        const engine::Vector3 p = part(engine::format("CharaButtons/Chara0{0}", card)).transform().position();
        return {p.x, p.y};
    }
    float cardX(int card) {
        return part(engine::format("CharaButtons/Chara0{0}", card)).getComponent<engine::RectTransform>()->anchoredPosition().x;
    }
    // Down, move and up fall on frames 1, 2 and 3, and four steps carry the script through. With
    // no drift it is a tap; with drift it becomes a flick.
    void tapAt(engine::Vector2 pixel, int drift = 0) {
        const int x = int(std::lround(pixel.x));
        const int y = int(std::lround(pixel.y));
        script(engine::format("down 1 0 {0} {1}\nmove 2 0 {2} {1}\nup 3 0", x, y, x + drift));
        step(4);
    }
    bool played(const std::string& effect) {
        for (const std::string& line : engine.get<engine::AudioModule>().kit().recorder().lines()) {
            // The space after the name keeps a longer name that begins the same way from matching.
            if (line.starts_with("play " + effect + " ")) return true;
        }
        return false;
    }
    bool rootShown() { return part("").activeSelf(); }
    // Drags the strip left by whole slots (half the screen width each), holds
    // still a frame so it does not coast, and lets it settle.
    void dragSlots(int slots) {
        std::string text = "down 1 0 1000 1500\n";
        int x = 1000;
        int frame = 2;
        // 60 pixels a frame, so nine moves make one slot of 540.
        for (int left = slots * 540; left > 0; left -= 60, ++frame) {
            // One stroke runs from 1000 down to 40, which is 16 moves. Four slots need 36, so the
            // finger is lifted and set down again at 1000 twice on the way.
            if (x - 60 < 40) {
                text += engine::format("up {0} 0\ndown {1} 0 1000 1500\n", frame, frame + 1);
                frame += 2;
                x = 1000;
            }
            x -= 60;
            text += engine::format("move {0} 0 {1} 1500\n", frame, x);
        }
        // The loop has already moved past the last move's frame, so the extra 1 leaves a frame
        // without movement before the lift.
        text += engine::format("up {0} 0\n", frame + 1);
        script(text);
        step(frame + 150);
    }
};

TEST_F(CharaSelectTest, TheStripShowsAWindowOfFourSlotsAroundTheRoll) {
    // Cards stand 260 apart with the roll at x 0, and shrink from 1 to 0.7 over one slot's
    // distance, so half a slot gives 0.85. Four cards serve five slots: at roll 2.5 card 0 stands
    // for slot 1, at (1 - 2.5) * 260 = -390, and card 2 for the empty slot 3, hence hidden. The
    // centred slot is the nearest, ties going to the even one, so 1.5 and 2.5 both give slot 2,
    // Tora.
    const struct {
        float roll;
        float firstX;   // card 0
        float secondX;  // card 1
        float secondScale;
        bool thirdShown;  // card 2
        const char* centred;
    } cases[] = {{0.0f, 0.0f, 260.0f, 0.7f, true, "Pip"},
                 {1.5f, -390.0f, -130.0f, 0.85f, true, "Tora"},
                 {2.5f, -390.0f, -130.0f, 0.85f, false, "Tora"},
                 {4.0f, -780.0f, -520.0f, 0.7f, false, "Nobody"}};
    UICharaSelect& select = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roll);
        select.adjustRumbletRoll(c.roll, 4, RumbletID::Invalid);
        EXPECT_FLOAT_EQ(cardX(0), c.firstX);
        EXPECT_FLOAT_EQ(cardX(1), c.secondX);
        EXPECT_NEAR(part("CharaButtons/Chara01").transform().localScale().x, c.secondScale, 1e-5f);
        EXPECT_EQ(part("CharaButtons/Chara02").activeSelf(), c.thirdShown);
        EXPECT_EQ(part("Name/SubText").getComponent<engine::TextLabel>()->text(), c.centred);
    }
}

TEST_F(CharaSelectTest, EmptySlotsShowTheEmptyFormAndOkDoesNothingThere) {
    UICharaSelect& select = open();
    select.adjustRumbletRoll(4.0f, 4, RumbletID::Invalid);
    EXPECT_EQ(part("Level/SubText").getComponent<engine::TextLabel>()->text(), "Lv.0");
    EXPECT_EQ(part("SkillEX/SubText").getComponent<engine::TextLabel>()->text(), "No skill");
    for (int pip = 0; pip < 10; ++pip) {
        EXPECT_EQ(part(engine::format("Level/EXP0{0}", pip)).getComponent<engine::Image>()->sprite().name, "exp_off");
    }
    const RumbletID before = ball()->getRumbletID();
    // The label checks set the picture directly; this moves the roll by touch, so OK is pressed
    // with an empty slot really in the centre.
    dragSlots(4);
    ASSERT_NEAR(select.getRoll(), 4.0f, 1e-2f);
    tapButton(part("OKButton"));
    EXPECT_TRUE(select.isActive());
    EXPECT_EQ(ball()->getRumbletID(), before);
}

TEST_F(CharaSelectTest, ATapOnAShownCardChoosesItAndTheScreenHidesAfterItsClosing) {
    UICharaSelect& select = open();
    tapAt(cardPixel(1));
    EXPECT_FALSE(select.isActive());
    ASSERT_NE(world()->getRumblet(), nullptr) << "the chosen member rides a new ball";
    // Read through the world, since the choice replaced the ball.
    EXPECT_EQ(world()->getRumblet()->getRumbletID(), RumbletID::Usa);
    EXPECT_TRUE(played("Select"));
    EXPECT_EQ(select.getRoll(), 1.0f);
    EXPECT_TRUE(rootShown()) << "closing";
    // The screen turns inactive at once, but its objects stay visible until the closing has run,
    // which takes less than this.
    stepSeconds(0.45f);
    EXPECT_FALSE(rootShown());
}

TEST_F(CharaSelectTest, AHiddenCardOrAFlickChoosesNothing) {
    // Card 3 at roll 4 stands for the empty slot 4 and is hidden, so a clean tap there must do
    // nothing. Card 1 at roll 0 is visible, but 80 pixels of drift spoil the tap.
    for (const auto& [card, drift, slots] : {std::tuple{3, 0, 4}, std::tuple{1, 80, 0}}) {
        SCOPED_TRACE(card);
        UICharaSelect& select = open();
        dragSlots(slots);
        const RumbletID before = world()->getRumblet()->getRumbletID();
        // Only the case with drift uses a visible card, so the drift also tells whether the card
        // should be shown.
        ASSERT_EQ(part(engine::format("CharaButtons/Chara0{0}", card)).activeSelf(), drift != 0);
        tapAt(cardPixel(card), drift);
        EXPECT_TRUE(select.isActive());
        EXPECT_EQ(world()->getRumblet()->getRumbletID(), before);
        EXPECT_FALSE(log.contains("[UICharaSelect] chose"));
    }
}

TEST_F(CharaSelectTest, ADragRollsTheStripWhichSettlesOnAWholeSlot) {
    UICharaSelect& select = open();
    // Half the screen width to the left, in steps: one slot up.
    script("down 1 0 900 1500\nmove 2 0 810 1500\nmove 3 0 720 1500\nmove 4 0 630 1500\nmove 5 0 540 1500\n"
           "move 6 0 450 1500\nmove 7 0 360 1500\nup 8 0");
    // Stops one frame before the lift. The finger has gone from 900 to 360, 540 pixels, which is
    // exactly one slot.
    step(7);
    EXPECT_NEAR(select.getRoll(), 1.0f, 1e-4f);
    // The finger lifts while still moving, unlike in dragSlots(), so the strip may run past slot 1
    // before it settles.
    step(240);
    EXPECT_NEAR(select.getRoll(), std::round(select.getRoll()), 1e-2f);
    EXPECT_GE(select.getRoll(), 1.0f) << "it coasts on";
    EXPECT_LE(select.getRoll(), 4.0f);
    EXPECT_TRUE(select.isActive());
}

TEST_F(CharaSelectTest, CancelAndOkTapsAreSeenAfterThePointerPass) {
    {
        UICharaSelect& select = open();
        const RumbletID before = ball()->getRumbletID();
        tapButton(part("CancelButton"));
        EXPECT_FALSE(select.isActive());
        EXPECT_TRUE(played("Cancel"));
        EXPECT_EQ(ball()->getRumbletID(), before);
    }
    {
        UICharaSelect& select = open();
        // Two slots along from Pip is Tora, whom OK must then choose.
        dragSlots(2);
        tapButton(part("OKButton"));
        EXPECT_FALSE(select.isActive());
        EXPECT_EQ(world()->getRumblet()->getRumbletID(), RumbletID::Tora);
    }
}

TEST_F(CharaSelectTest, ReopenedWithinItsClosingItStaysVisible) {
    UICharaSelect& select = open();
    back();
    ASSERT_FALSE(select.isActive());
    stepSeconds(0.2f);
    select.invoke();
    // By now 0.7 seconds have passed since the first closing, longer than it lasts, so its hiding
    // must have been called off by the second invoke().
    stepSeconds(0.5f);
    EXPECT_TRUE(select.isActive());
    EXPECT_TRUE(rootShown());
}

TEST_F(CharaSelectTest, OnAThinScreenTheScreenOpensScaledDown) {
    engine::Input::setScreenSize(1080, 2400);
    open();
    EXPECT_NEAR(part("").transform().localScale().x, UICharaSelect::cThinScreenScale, 1e-6f);
    // The size is static and outlives the test, so the default is put back for the tests that
    // follow.
    engine::Input::setScreenSize(1080, 1920);
}

}  // namespace
}  // namespace tw::testing
