/*
 * Boots a screen through the HudTest fixture, presses buttons or calls the HUD, steps the engine
 * frame by frame and reads back rects, active flags and the UI state. Two parameterised suites run
 * one body over a table, the first over screen sizes, the second over sets of pressed controls.
 * The other tests follow the gauge, the menu lock, the button layouts and the windows the HUD
 * reports on. Layouts slide over several frames and presses are mostly taken in a step, so the
 * order of calls and steps is part of what is checked.
 */
#include "tests/ui/hud_fixture.h"

#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "screens/ui_chara_select.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace tw {
namespace {

using engine::Vector2;

class UIManager2DTest : public testing::HudTest {};

// One row of the screen table: the size to boot with, then the thin flag and the gauge limit
// expected from it. 1080 by 2340 counts as thin, 1080 by 1920 does not.
struct ScreenCase {
    int width;
    int height;
    bool thin;
    float gaugeLimit;

    // gtest finds this through the argument's type and prints 640x1136 in a failure instead of the
    // struct's bytes.
    friend void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.width << "x" << c.height; }
};

class UIManager2DScreens : public testing::HudTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(UIManager2DScreens, StartHidesTheTransientPartsAndLaysOutThinScreens) {
    const ScreenCase& c = GetParam();
    boot(c.width, c.height);
    EXPECT_EQ(world->isThinScreen(), c.thin);
    for (const char* hidden : {"ButtonBack", "ButtonRotate/Bar", "ButtonRotate/Highlight", "ButtonMove/Area",
                               "MoveArrows", "Gauge", "Finished", "SkillInGame", "StageName", "SkillEffectRing",
                               "Lives/EventItems"}) {
        EXPECT_FALSE(child(hidden).activeSelf()) << hidden;
    }
    // On a thin screen these three shrink to 0.8, while the shoot button below keeps its full
    // scale and the lives move down from -20 to -108.
    for (const char* side : {"ButtonRotate", "ButtonMove", "ButtonChange"}) {
        EXPECT_EQ(rect(side).localScale().x, c.thin ? 0.8f : 1.0f) << side;
    }
    EXPECT_EQ(rect("ButtonShoot").localScale().x, 1.0f);
    EXPECT_EQ(rect("Lives").anchoredPosition().y, c.thin ? -108.0f : -20.0f);
    // The table holds rounded values, hence the tolerance. For 1080 by 1920 the limit is 1136 /
    // 1920 * (540 - 5) - 50 = 266.5417.
    EXPECT_NEAR(hud->getGaugeLimitX(), c.gaugeLimit, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, UIManager2DScreens,
                         ::testing::Values(ScreenCase{640, 1136, false, 265.0f},  // 1136 / 1136 * (320 - 5) - 50
                                           ScreenCase{1080, 1920, false, 266.5417f},
                                           ScreenCase{1080, 2340, true, 209.7265f}),
                         [](const auto& info) {
                             // gtest takes letters, digits and underscores in a case name, so the
                             // two numbers are joined by an x.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(UIManager2DTest, GaugeFollowsTheBallWithinItsLimitAndResetsItsFillEachPlacement) {
    boot();
    const float limit = hud->getGaugeLimitX();
    auto* fill = child("Gauge/Content").getComponent<engine::Image>();
    struct Case {
        Vector2 ball;
        Vector2 gauge;
    };
    // The gauge sits 100 above the ball. Its x is clamped to the limit on either side and its y is
    // not: a ball at (1000, -700) gives (limit, -600). The last case lies one unit inside the
    // limit and must come through unchanged.
    for (const Case& c : {Case{{0, 0}, {0, 100}}, Case{{1000, -700}, {limit, -600}}, Case{{-1000, 900}, {-limit, 1000}},
                          Case{{limit - 1, 0}, {limit - 1, 100}}}) {
        hud->setGaugePosition(c.ball);
        EXPECT_EQ(hud->getGaugePosition(), c.gauge);
        EXPECT_TRUE(child("Gauge").activeSelf());
        // From the second case on the fill still holds 0.75 from the pass before, so a zero here
        // shows that placing the gauge empties it.
        EXPECT_EQ(fill->fillAmount(), 0.0f);
        hud->setPowerGauge(0.75f);
        EXPECT_EQ(fill->fillAmount(), 0.75f);
    }
    hud->setGaugeVisible(false);
    EXPECT_FALSE(child("Gauge").activeSelf());
}

// One frame of input and its outcome: the buttons held, the state after the step and the clicks
// heard. setUp and backKey have defaults, so a row can leave them off.
struct DispatchCase {
    const char* name;
    std::vector<const char*> pressed;
    UIState expected;
    int clicks;
    std::function<void(testing::HudTest&, Rumblet&, UIManager2D&)> setUp = {};
    bool backKey = false;

    friend void PrintTo(const DispatchCase& c, std::ostream* out) { *out << c.name; }
};

class UIManager2DDispatch : public testing::HudTest, public ::testing::WithParamInterface<DispatchCase> {};

// The first step of every interaction takes its state, so the state after
// the frame names the interaction that started.
TEST_P(UIManager2DDispatch, AtMostTheFirstControlInOrderStartsWithOneClick) {
    const DispatchCase& c = GetParam();
    boot();
    // Rows without a setUp hold an empty std::function, which would throw if called.
    if (c.setUp) c.setUp(*this, *ball, *hud);
    // The back key is scripted by frame number; this picks the frame that the step below runs.
    if (c.backKey) play("back " + std::to_string(engine.clock().frameCount() + 1));
    for (const char* name : c.pressed) button(name).enablePress();
    engine.step();
    EXPECT_EQ(hud->getState(), c.expected);
    EXPECT_EQ(clicks(), c.clicks);
}

// Builds a setUp that puts the ball into one state. The state is captured by value because the
// lambda runs long after this call has returned.
const auto setBall = [](CharaState state) {
    return [state](testing::HudTest&, Rumblet& ball, UIManager2D&) { ball.setCharaState(state); };
};

// The first rows press rivals together and so fix the order rotate, move, change, menu, snapshot.
// The change button leads to UIState::Menu, the menu button to UIState::GameMenu. Idle with no
// click means that the press was refused. The row with the aiming ball shows that a refused menu
// press still uses up the frame, as the snapshot pressed with it does not start either.
const DispatchCase cDispatchCases[] = {
    {"RotateBeforeAll", {"ButtonSnap", "ButtonMenu", "ButtonChange", "ButtonMove", "ButtonRotate"}, UIState::Rotate, 1},
    // The move button still held starts the stick at once, which clicks too.
    {"MoveBeforeChange", {"ButtonMove", "ButtonChange"}, UIState::Rotate, 2},
    {"ChangeBeforeMenu", {"ButtonChange", "ButtonMenu"}, UIState::Menu, 1},
    {"MenuBeforeSnapshot", {"ButtonMenu", "ButtonSnap"}, UIState::GameMenu, 1},
    {"Snapshot", {"ButtonSnap"}, UIState::Snap, 1},
    {"BackKeyOpensTheMenu", {}, UIState::GameMenu, 1, {}, true},
    {"MenuWhileTheBallAimsSwallowsTheSnapshot", {"ButtonMenu", "ButtonSnap"}, UIState::Idle, 0,
     setBall(CharaState::Aim)},
    {"SnapshotWhileFrozen", {"ButtonSnap"}, UIState::Idle, 0, setBall(CharaState::Freeze)},
    {"RotateWhileFrozen", {"ButtonRotate"}, UIState::Rotate, 1, setBall(CharaState::Freeze)},
    {"NothingDuringTheIntro", {"ButtonRotate", "ButtonSnap"}, UIState::Idle, 0, setBall(CharaState::Intro)},
    {"NothingWhileBusy", {"ButtonRotate"}, UIState::Shop, 0,
     [](testing::HudTest&, Rumblet&, UIManager2D& hud) { hud.changeState(UIState::Shop); }},
    {"NothingWithoutABall", {"ButtonRotate"}, UIState::Idle, 0,
     [](testing::HudTest& t, Rumblet& ball, UIManager2D&) { t.scenes.destroy(ball.sceneObject()); }},
    {"NothingWithoutAWorld", {"ButtonRotate"}, UIState::Idle, 0,
     [](testing::HudTest& t, Rumblet&, UIManager2D&) { t.scenes.destroy(t.world->sceneObject()); }},
};
INSTANTIATE_TEST_SUITE_P(Cases, UIManager2DDispatch, ::testing::ValuesIn(cDispatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The lock runs down only in frames whose update gets past its first step;
// the camera buttons are never locked.
TEST_F(UIManager2DTest, MenuLockCountsOnlyFramesInWhichTheControlsAreLookedAt) {
    boot();
    button("ButtonMenu").enablePress();
    engine.step();
    ASSERT_EQ(hud->getState(), UIState::GameMenu);
    steps(30);  // the panel answers
    play("back " + std::to_string(engine.clock().frameCount() + 1));
    steps(2);  // the menu closes and locks itself
    ASSERT_EQ(hud->getState(), UIState::Idle);
    button("ButtonMenu").enablePress();  // held from here on

    button("ButtonRotate").enablePress();
    engine.step();
    EXPECT_EQ(hud->getState(), UIState::Rotate);
    button("ButtonRotate").disablePress();
    engine.step();  // busy: not counted

    // If these 120 frames counted, the lock would be over by the end of the intro and the menu
    // would open far too early for the lower bound below.
    ball->setCharaState(CharaState::Intro);
    steps(120);
    ball->setCharaState(CharaState::Idle);
    // Counts as the lock does: one for the rotate frame, none for the busy frame or the intro. The
    // menu button stays held, so the menu opens in the first frame the lock allows; 90 ends the
    // loop if it never does.
    int counted = 1;  // the rotate frame
    while (hud->getState() == UIState::Idle && counted < 90) {
        engine.step();
        ++counted;
    }
    EXPECT_EQ(hud->getState(), UIState::GameMenu);
    EXPECT_GE(counted, 60);
    EXPECT_LE(counted, 62);
}

TEST_F(UIManager2DTest, WithoutCharaChangeNoLayoutBringsTheChangeButtonIn) {
    // Booting with 1005 sets the flag that keeps the change button out at -200, while its
    // neighbours rise to 90.
    boot(1080, 1920, 1005);
    ASSERT_TRUE(hud->noCharaChange());
    const auto changeY = [&] { return rect("ButtonChange").anchoredPosition().y; };
    const float outY = -200.0f;
    EXPECT_EQ(changeY(), outY);
    hud->switchButtonsToThree();
    steps(30);
    EXPECT_EQ(changeY(), outY);
    EXPECT_EQ(rect("ButtonMove").anchoredPosition().y, 90.0f) << "the others still move";
    // Other routes to a layout, two calls to a lambda. No frame passes between the two, so the
    // second starts before the first has moved anything.
    for (const std::function<void()>& layout :
         std::vector<std::function<void()>>{[&] { hud->switchButtonsToZero(); hud->switchButtonsToThreeFromOne(); },
                                            [&] { hud->hideAllButtons(); hud->showButtonRotate(); }}) {
        layout();
        steps(30);
        EXPECT_EQ(changeY(), outY);
    }

    // An ordinary stage keeps the last tutorial's flag; stage 1008 clears it.
    scenes.destroy(world->sceneObject());
    engine.step();
    world = &makeWorld(7);
    EXPECT_TRUE(hud->noCharaChange());
    scenes.destroy(world->sceneObject());
    engine.step();
    world = &makeWorld(1008);
    EXPECT_FALSE(hud->noCharaChange());
    steps(2);  // the hub's start of the stage lays the buttons out first
    hud->switchButtonsToThree();
    steps(30);
    EXPECT_EQ(changeY(), 90.0f);
}

TEST_F(UIManager2DTest, ShootButtonsComeInAndGoAndTheirPressesReadThrough) {
    boot();
    const float outY = -200.0f;
    EXPECT_EQ(rect("ButtonShoot").anchoredPosition().y, outY);
    hud->setShootButtons(true);
    steps(30);
    EXPECT_EQ(rect("ButtonShoot").anchoredPosition().y, 230.0f);
    EXPECT_EQ(rect("ButtonCancel").anchoredPosition().y, 230.0f);
    // No step follows the press: the HUD looks at the button at the moment it is asked.
    button("ButtonShoot").enablePress();
    EXPECT_TRUE(hud->isShootPressed());
    EXPECT_FALSE(hud->isCancelPressed());
    hud->hideShootButtons();
    steps(30);
    EXPECT_EQ(rect("ButtonShoot").anchoredPosition().y, outY);

    hud->setSnapButtonVisible(false);
    EXPECT_FALSE(child("ButtonSnap").activeSelf());
    // Off and on again, so that the check sees the HUD bring the button back and not just its
    // starting state.
    hud->setMenuButtonVisible(false);
    hud->setMenuButtonVisible(true);
    EXPECT_TRUE(child("ButtonMenu").activeSelf());
}

TEST_F(UIManager2DTest, MiniWindowAndCharaSelectAreAskedOfTheirOwners) {
    boot();
    EXPECT_FALSE(hud->isMiniWindowActive());  // no window root in this scene
    ASSERT_NE(hud->getCharaSelect(), nullptr);
    EXPECT_FALSE(hud->isCharaSelectActive());
    // The select window is opened directly, past the HUD, so the HUD can know of it only by asking
    // the window.
    hud->getCharaSelect()->invoke();
    EXPECT_TRUE(hud->isCharaSelectActive());
}

}  // namespace
}  // namespace tw
