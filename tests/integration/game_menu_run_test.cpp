/*
 * Drives the in-game menu through simulated keys and taps on a running stage and checks the HUD
 * state, the ball, the saved settings, the log and the addresses opened. Tests get a stage with
 * ready, open the menu with openMenu and tap entries by number with pick; after an entry leads to
 * another page they wait until the menu is active again before the next tap. A closed menu stays
 * locked for a second, so a test that opens it again steps past the lock first. The same progress
 * data lies behind the menu, the HUD and the save, which is why changes are checked in several
 * places.
 */
#include "engine/render/render_module.h"
#include "engine/storage/build_settings.h"
#include "screens/ui_game_menu.h"
#include "stage/sequence_data.h"
#include "stage/stage_manager.h"
#include "tests/integration/interaction_fixture.h"
#include "ui/ui_manager_window.h"

#include <gtest/gtest.h>

#include <functional>

namespace tw {
namespace {

class GameMenuRunTest : public testing::InteractionTest {
protected:
    // Looked up afresh on each call, because tests that call ready or load a scene more than once
    // may not keep a reference to an earlier menu. The part has to exist, since the result is
    // dereferenced.
    UIGameMenu& menu() { return *part("GameMenu").getComponent<UIGameMenu>(); }
    // Opens the menu with the back key and waits until it answers.
    void openMenu() {
        backKey();
        ASSERT_TRUE(hud().isState(UIState::GameMenu));
        ASSERT_TRUE(stepUntil([&] { return menu().isActive(); }, 120));
    }
    void pick(int entry) {
        // The name is "Menu0" plus the digit, so entries 0 to 9 work: pick(4) taps
        // GameMenu/Menu04.
        tap("GameMenu/Menu0" + std::to_string(entry));
    }
    bool idleWithControls() {
        // All three are needed. While the give-up question is open, for instance, the HUD is
        // already Idle but the ball is still frozen and the menu button hidden.
        return hud().isState(UIState::Idle) && ball()->isCharaState(CharaState::Idle) && shows("ButtonMenu");
    }
};

TEST_F(GameMenuRunTest, BackKeyOpensWithOneClickAndClosesAndTheMenuStaysShutForASecond) {
    ready();
    backKey();
    EXPECT_TRUE(hud().isState(UIState::GameMenu));
    EXPECT_EQ(played(sounds(), "Click"), 1);
    EXPECT_TRUE(ball()->isCharaState(CharaState::Freeze));
    EXPECT_FALSE(shows("ButtonMenu"));
    EXPECT_TRUE(progress().isProgress(0x1000000));
    ASSERT_TRUE(stepUntil([&] { return menu().isActive(); }, 120));

    backKey();  // read by the panel; handled a frame later
    step();
    EXPECT_TRUE(idleWithControls());
    EXPECT_FALSE(menu().isActive());

    // Thirty frames are still inside the lock and thirty more run past it. The refused press in
    // between must not start the lock again, or the last press would fail too.
    step(30);
    backKey();
    EXPECT_TRUE(hud().isState(UIState::Idle)) << "locked for a second after a close";
    step(30);
    backKey();
    EXPECT_TRUE(hud().isState(UIState::GameMenu));
}

TEST_F(GameMenuRunTest, ATapOutsideThePanelsBandClosesOneInsideItDoesNot) {
    ready();
    openMenu();
    const engine::Vector2 centre = at("GameMenu");
    tap(centre + engine::Vector2(450.0f, 0.0f));  // beside the entries, inside the band
    // Leaves a wrong close a few frames to show itself before the state is read.
    step(3);
    EXPECT_TRUE(hud().isState(UIState::GameMenu));
    tap({centre.x, 5.0f});  // far below the panel
    EXPECT_TRUE(idleWithControls());
}

TEST_F(GameMenuRunTest, PutBackReturnsTheBallToItsShotsStart) {
    ready();
    const engine::Vector3 start = ball()->getPrevPos();
    // Puts the ball five units away (3 and 4 along the two ground axes), so that being back at
    // start proves a move.
    ball()->setPos(start + engine::Vector3(3.0f, 0.0f, 4.0f));
    openMenu();
    pick(0);
    step();
    EXPECT_EQ(ball()->getPos(), start);
    EXPECT_TRUE(idleWithControls());
}

TEST_F(GameMenuRunTest, EverySettingIsSavedAtOnceAndShownWithItsNewValue) {
    ready();
    SequenceData& data = progress();
    // Odd stored values are set on purpose: 2 has to count as on and -1 as off, and the toggles
    // below must replace them with plain ones.
    data.mBGMVolume = 2;  // "on", stored by an older version
    data.mSEVolume = -1;  // "off"
    data.mShadowCut = 2;
    openMenu();
    pick(3);
    const auto& categories = engine.get<engine::AudioModule>().kit().categories();
    const auto& quality = engine.get<engine::RenderModule>().quality();
    struct Case {
        int entry;
        const char* shown;
        float music;
        float effects;
    };
    // Each case names both volumes, so a setting that also changed the other sound would be
    // caught. Music is toggled twice: the stored 2 goes to off, then to on, which is now written
    // as 1.
    for (const Case& c : {Case{0, "Music:Off", 0, 0}, Case{1, "Sound effects:On", 0, 1}, Case{2, "Shadows:Full", 0, 1},
                          Case{3, "Shooting style:Touch", 0, 1}, Case{0, "Music:On", 1, 1}}) {
        SCOPED_TRACE(c.shown);
        ASSERT_TRUE(stepUntil([&] { return menu().isActive(); }, 120));
        // Emptied before each pick, so the lines found after it belong to this setting and not to
        // an earlier one.
        log.clear();
        pick(c.entry);
        EXPECT_TRUE(logged("[SequenceData] progress saved"));
        EXPECT_TRUE(logged(std::string("[UIManager2D] setting ") + c.shown));
        EXPECT_EQ(categories.volume("BGM"), c.music);
        EXPECT_EQ(categories.volume("SE"), c.effects);
    }
    EXPECT_EQ(quality.shadowDistance(), 70.0f) << "full shadows";
    EXPECT_EQ(data.mBGMVolume, 1);
    EXPECT_EQ(data.mSEVolume, 1);
    EXPECT_EQ(data.mShadowCut, 0);
    EXPECT_TRUE(data.mOldShootStyle);

    // What a second run would load.
    SaveDataManager::reset();
    // The record in memory was just reset, so the values below have to come from what the last
    // pick saved.
    ASSERT_TRUE(SaveDataManager::Load(false));
    EXPECT_EQ(SaveDataManager::mScoreData.mBGMVolume, 1);
    EXPECT_EQ(SaveDataManager::mScoreData.mShadowCut, 0);
    EXPECT_TRUE(SaveDataManager::mScoreData.mOldShootStyle);

    ASSERT_TRUE(stepUntil([&] { return menu().isActive(); }, 120));
    backKey();
    step();
    EXPECT_TRUE(idleWithControls()) << "the back key closes the whole menu from the settings";
}

TEST_F(GameMenuRunTest, TheBackKeyInTheStreamingPageReturnsToTheMainMenu) {
    ready();
    openMenu();
    pick(2);
    ASSERT_TRUE(stepUntil([&] { return menu().isActive(); }, 120));
    log.clear();
    backKey();
    step();
    // The streaming page steps back to the main menu, while the settings page closes the whole
    // menu on the same key.
    EXPECT_TRUE(logged("[UIManager2D] menu stage: 6000 6001"));
    EXPECT_TRUE(hud().isState(UIState::GameMenu));
    ASSERT_TRUE(stepUntil([&] { return menu().isActive(); }, 120));
    pick(2);
    ASSERT_TRUE(stepUntil([&] { return menu().isActive(); }, 120));
    pick(1);
    // Comparing the complete list also shows that nothing else was opened on the way.
    EXPECT_EQ(engine::Application::openedURLs(),
              std::vector<std::string>{engine::BuildSettings::current().streamingAppUrl});
    EXPECT_TRUE(idleWithControls());
}

TEST_F(GameMenuRunTest, EachPageOpensItsConfiguredAddress) {
    const engine::BuildSettings& settings = engine::BuildSettings::current();
    struct Case {
        // The entries to tap in turn, starting from the main menu: {3, 5} opens the settings and
        // then taps their sixth entry.
        std::vector<int> path;
        std::string url;
    };
    for (const Case& c : {Case{{4}, settings.guidePageUrl}, Case{{2, 0}, settings.streamingBroadcastUrl},
                          Case{{3, 4}, settings.feedbackFormUrl},
                          Case{{3, 5}, "market://details?id=" + settings.applicationId}}) {
        SCOPED_TRACE(c.url);
        ready();
        openMenu();
        for (int entry : c.path) {
            ASSERT_TRUE(stepUntil([&] { return menu().isActive(); }, 120));
            pick(entry);
        }
        EXPECT_EQ(engine::Application::openedURLs(), std::vector<std::string>{c.url});
        // A page of the settings returns to the main menu; the others close it.
        EXPECT_EQ(hud().isState(UIState::GameMenu), c.path[0] == 3);
        if (hud().isState(UIState::GameMenu)) {
            ASSERT_TRUE(stepUntil([&] { return menu().isActive(); }, 120));
            backKey();
            step();
        }
        EXPECT_TRUE(idleWithControls());
        // Outlasts the one-second lock after the close, so that the next round can open the menu.
        step(70);
    }
}

// Stage 12 beside the stage map, third on its route: a retry there costs a bell.
TEST_F(GameMenuRunTest, RetryOnARoutesThirdStageSpendsABellAndIsRefusedWithoutOne) {
    loadScene(StageManager::cSceneName);
    const std::string scene = stage(12);
    load(scene, engine::LoadMode::Additive);
    engine.scenes().setActiveScene(*engine.scenes().getSceneByName(scene));
    step();
    world()->startStage();
    // The ball is tested for null first, because this is polled while a stage is being set up and
    // there may be no ball yet.
    const auto atRest = [&] { return ball() && ball()->isCharaState(CharaState::Idle) && hud().isState(UIState::Idle); };
    ASSERT_TRUE(passMap(atRest));
    step(30);
    *SaveDataManager::mScoreData.mCurrentRoutes = {1, 2, 12};
    // With the route 1, 2, 12 the retry is the third stage's and costs a bell. One bell pays for
    // the first retry and leaves none for the second.
    progress().mRetryBell = 1;
    openMenu();
    EXPECT_TRUE(menu().isBellShown());
    pick(1);
    EXPECT_TRUE(logged("[UIManager2D] retry"));
    EXPECT_FALSE(menu().isBellShown());
    // The log line is part of the condition because the ball may still look at rest from before
    // the retry, which would end the wait too early.
    ASSERT_TRUE(passMap([&] { return log.contains("[World] retry of stage 12, 0 bells left") && atRest(); }));
    EXPECT_EQ(progress().getRetryBell(), 0);
    step(70);

    openMenu();
    // Throws away the sounds played so far, so the Beep counted below belongs to the refused pick.
    sounds();
    pick(1);
    EXPECT_EQ(played(sounds(), "Beep"), 1);
    EXPECT_TRUE(logged("[UIManager2D] retry refused"));
    EXPECT_TRUE(hud().isState(UIState::GameMenu)) << "the main menu again";
    EXPECT_TRUE(ball()->isCharaState(CharaState::Freeze));
}

// Gives the screen point of an answer in the small question window, dropping the depth. Button 0
// declines and button 1 accepts; the window must be there, as the found transform is used
// unchecked.
engine::Vector2 miniButton(World& hub, int index) {
    const engine::Transform* button = hub.getUIWindow()->transform().find("MiniWindow/Button0" + std::to_string(index));
    const engine::Vector3 p = button->position();
    return {p.x, p.y};
}

TEST_F(GameMenuRunTest, GivingUpEmptiesTheRunAndTheBallsGameOverFollows) {
    World& hub = ready();
    // Stamina has to be above zero at first, or the -1 after giving up would say little.
    ASSERT_GT(progress().getStamina(), 0);
    openMenu();
    pick(5);
    UIManagerWindow& window = *hub.getUIWindow();
    EXPECT_TRUE(window.isMiniActive());
    EXPECT_TRUE(hud().isState(UIState::Idle)) << "the question holds no state";
    EXPECT_TRUE(ball()->isCharaState(CharaState::Freeze));
    EXPECT_FALSE(shows("ButtonMenu"));
    step(10);
    tap(miniButton(hub, 1));
    EXPECT_FALSE(window.isMiniActive());
    EXPECT_EQ(progress().getStamina(), -1);
    EXPECT_TRUE(progress().isGiveup());
    EXPECT_EQ(fruitsShown(hud()), 0);
    EXPECT_TRUE(ball()->isCharaState(CharaState::Freeze)) << "the ball's out-of-stamina flow has it";
    EXPECT_TRUE(logged("[UIManager2D] given up"));
}

TEST_F(GameMenuRunTest, DecliningTheGiveUpGivesButtonsAndBallBack) {
    // Both ways of saying no must end alike: stamina as it was and the controls back.
    for (bool byBackKey : {true, false}) {
        SCOPED_TRACE(byBackKey ? "back key" : "left answer");
        World& hub = ready();
        const int stamina = progress().getStamina();
        openMenu();
        pick(5);
        step(10);
        if (byBackKey) {
            backKey();
        } else {
            tap(miniButton(hub, 0));
        }
        step(2);
        EXPECT_FALSE(hub.getUIWindow()->isMiniActive());
        EXPECT_EQ(progress().getStamina(), stamina);
        EXPECT_TRUE(idleWithControls());
        step(70);
    }
}

}  // namespace
}  // namespace tw
