/*
 * Opens tutorial and boss hints over a live stage and follows each one to its end, checking
 * pictures, window mode, the ball's freeze and the progress bit saved. Most tests call ready for a
 * resting ball with no hint seen, open a hint through the hub, and read it through with the back
 * key by readHint; the shot and fruits hints need real taps instead. Because the back key can also
 * open the game menu, progress is compared with that menu's bit masked out where the key was used.
 */
#include "ball/rumblet.h"
#include "bosses/boss_hawk.h"
#include "bosses/boss_shou.h"
#include "screens/ui_manager_hint.h"
#include "tests/integration/stage_map_fixture.h"
#include "ui/ui_manager_window.h"

#include <gmock/gmock.h>

#include <string>

namespace tw::testing {
namespace {

// A stage with a ball at rest; hints opened through the hub and read
// through with the back key (or tapped, for the kinds that take taps).
class HintRunTest : public StageMapTest {
protected:
    // Loads stage 12 with its map and returns once the ball is idle. Progress is cleared last,
    // after the intro, so that bits found later were set by the hint under test.
    World& ready() {
        World& hub = playWithMap(12);
        EXPECT_TRUE(stepUntil([&] { return ball() && ball()->isCharaState(CharaState::Idle); })) << "past the intro";
        progress().mProgress = 0;
        return hub;
    }
    UIManagerWindow& window() { return *world()->getUIWindow(); }
    UIManagerHint& overlay() { return *GameUtility::findComponent<UIManagerHint>(engine.scenes(), "UIRootHint"); }
    // False both for an object that is missing and for one that is hidden, so a negative check
    // alone does not prove that the picture exists.
    bool showing(std::string_view path) {
        engine::Transform* found = overlay().transform().find(path);
        return found && found->sceneObject().activeInHierarchy();
    }
    void tapScreen() {
        script("down 1 0 540 1500\nup 3 0");
        // The four steps cover the press and its release, so the tap is over when this returns.
        step(4);
    }
    Rumblet& pip() { return *world()->getRumblet(); }

    // The back key that reads a hint over an idle ball also opens the game
    // menu, which marks itself seen.
    static constexpr std::uint64_t cMenuSeen = 0x1000000;
};

TEST_F(HintRunTest, EachReadThroughKindFreezesAsItsRowSaysAndEndsWithOnlyItsBitSaved) {
    // The second size is the taller, thinner screen, on which the hint window is expected in mode
    // 2 instead of 1.
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{1080, 2400}}) {
        // Set before ready, so that the stage and its windows are built for this size.
        engine::Input::setScreenSize(width, height);
        for (const HintType kind :
             {HintType::Tutorial_Clear, HintType::Tutorial_Look, HintType::Tutorial_Usa, HintType::Tutorial_Angle,
              HintType::Tutorial_Tora, HintType::Tutorial_Skill, HintType::Tutorial_Change, HintType::Tutorial_Flag,
              HintType::Tutorial_Stardrop, HintType::Tutorial_GameOver, HintType::Boss_Hawk,
              HintType::Boss_Hawk_Defeat, HintType::Boss_Shou_First}) {
            SCOPED_TRACE(std::string(enumName(kind)) + (height > 2000 ? " thin" : ""));
            World& hub = ready();
            hub.openHint(kind);
            ASSERT_TRUE(hub.isInHint());
            const int hintMode = height > 2000 ? 2 : 1;
            // The first Shou hint is the exception: its window stays in mode 0 on both screens.
            EXPECT_EQ(window().getWindowMode(), kind == HintType::Boss_Shou_First ? 0 : hintMode);
            EXPECT_EQ(pip().isCharaState(CharaState::Freeze), hintFreezesBall(kind));
            log.clear();
            ASSERT_TRUE(readHint());
            // An exact comparison, apart from the menu's bit: a hint that also set another hint's
            // bit would fail.
            EXPECT_EQ(progress().mProgress & ~cMenuSeen, hintProgressBit(kind));
            EXPECT_TRUE(log.contains("[SequenceData] progress saved"));
            EXPECT_EQ(window().getWindowMode(), 0);
            if (hintFreezesBall(kind)) {
                EXPECT_TRUE(pip().isCharaState(CharaState::Idle));
            }
            // The format pads to two digits, Hint00, Hint01 and so on; no picture may stay behind
            // once the hint has ended.
            for (int i = 0; i < UIManagerHint::cHintMax; ++i) EXPECT_FALSE(showing(engine::format("Hint{0:00}", i)));
        }
    }
    // The size is set on the Input class, not on this fixture, so it is put back for the tests
    // that follow.
    engine::Input::setScreenSize(1080, 1920);
}

TEST_F(HintRunTest, AKindOutsideTheTableOrASecondHintDoesNothing) {
    World& hub = ready();
    hub.openHint(static_cast<HintType>(16));
    EXPECT_FALSE(hub.isInHint());
    hub.openHint(HintType::Tutorial_Clear);
    // The second request is dropped, not queued: after the read-through only the first hint's bit
    // is set.
    hub.openHint(HintType::Tutorial_Skill);
    EXPECT_TRUE(log.contains("[UIManagerHint] hint Tutorial_Skill not shown: one is running"));
    ASSERT_TRUE(readHint());
    EXPECT_EQ(progress().mProgress & ~cMenuSeen, hintProgressBit(HintType::Tutorial_Clear));
}

TEST_F(HintRunTest, AMissingPictureIsSaidAndSkippedAndTheHintStillEnds) {
    World& hub = ready();
    engine.scenes().createObject("UIRootHint").addComponent<UIManagerHint>();  // without its pictures
    hub.openHint(HintType::Tutorial_Look);
    // The missing picture costs a log line, but the hint goes on and still saves its bit, so the
    // player is not held up.
    EXPECT_TRUE(log.contains("[UIManagerHint] no Hint05: that picture is skipped"));
    ASSERT_TRUE(readHint());
    EXPECT_TRUE(progress().isProgress(hintProgressBit(HintType::Tutorial_Look)));
}

TEST_F(HintRunTest, TheShotHintStartsOverAfterAChargeLetGoAndEndsOnlyOnAShot) {
    World& hub = ready();
    hub.openHint(HintType::Tutorial_Shot);
    EXPECT_FALSE(showing("Hint00/CursorHand"));
    // The picture follows the message by half a second: after 0.3 seconds it is still hidden,
    // after 0.6 it is there.
    stepSeconds(0.3f);
    EXPECT_FALSE(showing("Hint00")) << "half a second after the first message";
    stepSeconds(0.3f);
    EXPECT_TRUE(showing("Hint00"));
    // The rounds build on each other. Going back to Idle cancels the charge and the hint begins
    // again, which the wait for Hint00 in the second round proves; ShootWaiting then counts as a
    // shot and ends it.
    for (const CharaState letGo : {CharaState::Idle, CharaState::ShootWaiting}) {
        SCOPED_TRACE(enumName(letGo));
        ASSERT_TRUE(stepUntil([&] { return showing("Hint00"); }));
        tapScreen();  // the tap answers the hint and charges the ball
        EXPECT_FALSE(showing("Hint00"));
        ASSERT_TRUE(pip().isCharaState(CharaState::Charge));
        EXPECT_TRUE(showing("Hint01"));
        log.clear();
        // The state is set directly, so the test does not depend on how a drag would end the
        // charge.
        pip().setCharaState(letGo);
        step(3);
        EXPECT_FALSE(showing("Hint01"));
        EXPECT_EQ(hub.isInHint(), letGo == CharaState::Idle) << "only a shot ends it";
    }
    // No mask is needed here, since this test never presses the back key and the menu stays shut.
    EXPECT_EQ(progress().mProgress, hintProgressBit(HintType::Tutorial_Shot));
}

TEST_F(HintRunTest, TheFruitsHintTakesTwoTapsAndHidesTheRingWithoutAnAppleOnScreen) {
    const struct {
        const char* name;
        bool apple;
        float ahead;  // world units from the ball
        bool ringed;
    } cases[] = {{"apple far off", true, 400.0f, false}, {"no apple", false, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World& hub = ready();
        if (c.apple) {
            engine::SceneObject& apple = engine.scenes().createObject("TargetApple");
            // 400 along both ground axes is about 566 units away, too far to be ringed.
            apple.transform().setPosition(pip().getPos() + engine::Vector3(c.ahead, 0.0f, c.ahead));
        }
        hub.openHint(HintType::Tutorial_Fruits);
        EXPECT_TRUE(pip().isCharaState(CharaState::Freeze));
        EXPECT_TRUE(showing("Hint02") && showing("Hint03"));
        step();
        tapScreen();
        EXPECT_TRUE(showing("Hint04"));
        EXPECT_EQ(showing("Hint04/Circle"), c.ringed);
        // The ring and the apple picture exclude each other: without an apple to point at, the
        // picture takes its place.
        EXPECT_EQ(showing("Hint04/Apple"), !c.ringed);
        tapScreen();
        EXPECT_FALSE(hub.isInHint());
        EXPECT_FALSE(showing("Hint02") || showing("Hint04"));
        // Removed so that the "no apple" round cannot find it.
        if (engine::SceneObject* apple = engine.scenes().findObject("TargetApple")) engine.scenes().destroy(*apple);
    }
}

TEST_F(HintRunTest, TheChangeHintWaitsForAnIdleHudBeforeItsSecondMessage) {
    World& hub = ready();
    // Any state but Idle will do to hold the second message back.
    hub.getUI2D()->changeState(UIState::Menu);
    hub.openHint(HintType::Tutorial_Change);
    ASSERT_TRUE(stepUntil([&] {
        pressBack();
        return log.contains("[UIManagerWindow] window closed");
    }));
    // A second message that did not wait would come up within these frames; it may appear only
    // after the HUD is idle again.
    step(60);
    EXPECT_FALSE(log.contains("[UIManagerWindow] message 10015"));
    hub.getUI2D()->changeState(UIState::Idle);
    ASSERT_TRUE(readHint());
    EXPECT_TRUE(log.contains("[UIManagerWindow] message 10015"));
}

TEST_F(HintRunTest, TheBossHintsSwitchTheirCamerasAndShouJoinsWhateverTheAnswer) {
    World& hub = ready();
    const engine::SceneObject& hawkCamera = engine.scenes().createObject("EventCamera2");
    engine::SceneObject& hawkObject = engine.scenes().createObject("BossHawk");
    hawkObject.addComponent<BossHawk>();
    // The camera has to be off beforehand, or finding it on after the hint opens would prove
    // nothing.
    ASSERT_FALSE(hawkCamera.activeSelf());
    hub.openHint(HintType::Boss_Hawk_Defeat);
    EXPECT_TRUE(hawkCamera.activeSelf());
    engine.scenes().destroy(hawkObject);  // gone after its defeat
    ASSERT_TRUE(readHint());

    const engine::SceneObject& shouCamera = engine.scenes().createObject("EventCamera00");
    engine.scenes().createObject("BossShou").addComponent<BossShou>();
    // Index 3 is the fourth member's place; it must be free so that Shou's joining is visible at
    // the end.
    ASSERT_EQ(progress().getMemberID(3), RumbletID::Invalid);
    hub.openHint(HintType::Boss_Shou_First);
    EXPECT_TRUE(shouCamera.activeSelf());
    ASSERT_TRUE(readHint());
    EXPECT_TRUE(log.contains("[UIManagerWindow] message 16108"));
    EXPECT_EQ(progress().getMemberID(3), RumbletID::Shou);
}

TEST_F(HintRunTest, TheHomeHintPlaysOnceAndLaunchesTheBall) {
    load("HomeStage");
    // No openHint call here: the scene starts the hint itself. The world is tested for null
    // because it may not exist in the first frames after the load.
    ASSERT_TRUE(stepUntil([&] { return world() && world()->isInHint(); }));
    ASSERT_TRUE(readHint());
    EXPECT_TRUE(progress().isProgress(hintProgressBit(HintType::Tutorial_Home)));
    // Gives the hint time to come up a second time, so that the count of one below means
    // something.
    step(120);
    EXPECT_EQ(linesWith("[UIManagerHint] hint Tutorial_Home shown"), 1);
    // The launch can be logged in either of two forms, and one of them is enough.
    EXPECT_TRUE(log.contains("ball: state Shoot") || log.contains("[Rumblet] state Shoot"));
}

}  // namespace
}  // namespace tw::testing
