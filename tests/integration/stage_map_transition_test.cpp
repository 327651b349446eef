/*
 * Plays whole changes of stage frame by frame and follows them through log lines.
 * enterNextStage(), continueNextStage() and retryStage() only begin a change; the tests then step
 * until a line marks the point reached, and check scenes, marker, route and windows there. A full
 * change goes through the mask, the map with its drawn route and walking marker, the swap of
 * scenes, and a tap or a picked start stage before the new stage starts. Run ends, retries and
 * continues take shorter or different paths.
 */
#include "tests/integration/stage_map_fixture.h"

#include "engine/base/time.h"
#include "engine/scene/scene.h"
#include "screens/ui_messages.h"
#include "ui/ui_manager_window.h"

#include <cmath>

namespace tw {
namespace {

using testing::StageMapTest;

class StageMapTransitionTest : public StageMapTest {
protected:
    // Searches the whole log, so a line written before the call counts too. Clear the log before
    // waiting for a line that has already appeared once.
    bool logged(std::string_view line) {
        return stepUntil([&] { return log.contains(line); });
    }
    UIManagerWindow& window() { return *GameUtility::findComponent<UIManagerWindow>(engine.scenes(), "UIRootWindow"); }
    // Index 0 is the left name and any other index gives Button01, which the tests below tap to
    // answer yes.
    engine::SceneObject& miniButton(int index) {
        return window().transform().find(index == 0 ? "MiniWindow/Button00" : "MiniWindow/Button01")->sceneObject();
    }
    // The flag hint is not due: it was seen.
    void flagHintSeen() { progress().mProgress |= hintProgressBit(HintType::Tutorial_Flag); }
};

TEST_F(StageMapTransitionTest, AClearShowsTheWalkedRouteSwapsTheScenesAndStartsTheStageAtATap) {
    playWithMap(12);
    stage(13);
    StageManager& stages = map();
    // With 12 already the last entry, the change adds just 13, and the leg to draw and blink is 12
    // to 13.
    setRoute({12});
    stages.enterNextStage(13, 12, false, false);
    stepSeconds(0.5f);
    EXPECT_FALSE(log.contains("[StageManager] map shown")) << "the mask plays first";
    ASSERT_TRUE(logged("[StageManager] map shown"));
    EXPECT_TRUE(log.contains("[StageManager] route drawn, marker 12 -> 13"));
    EXPECT_EQ(stages.getBlinkRoute(), part("Routes/Route0012_0013")->getComponent<UIStageRoute>());

    // By the time the map asks for the tap, the scenes have been swapped: the old stage is gone
    // and the new one is loaded and active, though not yet started.
    ASSERT_TRUE(logged("[StageManager] tap to start"));
    EXPECT_FALSE(loaded("Stage0012"));
    ASSERT_TRUE(loaded("Stage0013"));
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Stage0013");
    for (int frame = 0; frame < 60; ++frame) {
        step();
        // The blink follows the engine clock, not the moment the route was drawn: lit in the first
        // half of each second. At 7.3 s the sprite is route_hl, at 7.8 s it is route_n.
        const bool lit = std::fmod(engine::Time::time(), 1.0f) < 0.5f;
        EXPECT_EQ(spriteOf("Routes/Route0012_0013"), lit ? "route_hl" : "route_n") << "frame " << frame;
    }
    EXPECT_FALSE(log.contains("[World] stage 13 starts")) << "not before the tap";
    EXPECT_TRUE(stages.isMarkerMoving() || stages.getMarker().getAnchoredPos().x != 0.0f);

    script("down 1 0 540 960\nup 3 0");
    ASSERT_TRUE(logged("[World] stage 13 starts"));
    EXPECT_TRUE(log.contains("[StageManager] stage 13 started"));
    EXPECT_FALSE(part("")->activeSelf()) << "the map hides";
    EXPECT_FALSE(stages.isLoading());
}

TEST_F(StageMapTransitionTest, TheMarkerWalksTheLastRouteInTwoSecondsHoppingTwiceASecond) {
    playWithMap(12);
    stage(13);
    StageManager& stages = map();
    setRoute({12});
    stages.enterNextStage(13, 12, false, false);
    ASSERT_TRUE(logged("[StageManager] route drawn"));
    // The map slides under the marker, so a map position is an icon's position negated.
    const engine::Vector2 start = -stages.getStageIcon(12)->getAnchoredPos();
    const engine::Vector2 goal = -stages.getStageIcon(13)->getAnchoredPos();
    stepSeconds(1.0f);
    const engine::Vector2 halfway = engine::Vector2(stages.getMapPos());
    // Half the time covers three quarters of the way, as in an ease-out of 1 - (1 - t)^2 with t =
    // 0.5. From 0 to 200 the map would be at 150, where an even walk would be at 100.
    const engine::Vector2 expected = start + (goal - start) * 0.75f;
    EXPECT_NEAR(halfway.x, expected.x, 4.0f);
    EXPECT_NEAR(halfway.y, expected.y, 4.0f);
    // Brings the total to 2.2 s, past the end of the two-second walk.
    stepSeconds(1.2f);
    // The walk ends on the first frame at or past 2 s, unclamped: under a frame past the goal.
    const engine::Vector2 end(stages.getMapPos());
    EXPECT_NEAR(end.x, goal.x, 0.1f);
    EXPECT_NEAR(end.y, goal.y, 0.1f);
    const engine::Vector2 marker = stages.getMarker().getAnchoredPos();
    // The marker stands 80 units left of the point the map is centred on: with the map at x = -300
    // it is at 220.
    EXPECT_FLOAT_EQ(marker.x, -end.x - 80.0f);
    EXPECT_NEAR(marker.y, -end.y, 2.5f) << "the hop is down at whole seconds";
}

TEST_F(StageMapTransitionTest, ARunEndShowsTheResultsThenTheMapAtHomeTheDueHintAndEmptiesTheRoute) {
    // Only a hungry end brings a hint, and the stardrops left choose which: with one it is
    // Tutorial_Stardrop, with none Tutorial_GameOver.
    const struct {
        int stardrops;
        bool hungry;
        const char* hint;  // null: none
    } cases[] = {{1, true, "Tutorial_Stardrop"}, {0, true, "Tutorial_GameOver"}, {0, false, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint ? c.hint : "no hint");
        playWithMap(12);
        StageManager& stages = map();
        setRoute({1, 2, 12});
        progress().mStardrop = c.stardrops;
        // Assigned, not or-ed, so the bit of a hint read in an earlier case is dropped and can't
        // keep the next one from showing.
        progress().mProgress = 1;
        stages.enterNextStage(9999, 12, true, c.hungry);
        ASSERT_TRUE(logged("[UIScoreBoard] results: 12 2 1"));
        step(15);  // past the board's opening animation
        EXPECT_FALSE(log.contains("[StageManager] map shown")) << "the results first";
        back();
        ASSERT_TRUE(logged("[StageManager] map shown"));
        // The icon for home is asked for as 0, although home is stage 9999 in the route and in the
        // calls.
        const engine::Vector2 home = stages.getStageIcon(0)->getAnchoredPos();
        const engine::Vector2 marker = stages.getMarker().getAnchoredPos();
        EXPECT_EQ(marker.x, home.x - 80.0f);
        EXPECT_LE(std::abs(marker.y - home.y), 20.0f) << "hopping on the spot";
        // When a hint is due it may open before the hub's line is logged, so either one ends the
        // wait. world() is tested first because there may be no hub while the scenes change.
        ASSERT_TRUE(logged("[World] home hub entered") || (c.hint && world() && world()->isInHint()));
        EXPECT_TRUE(loaded("HomeStage"));
        EXPECT_FALSE(loaded("Stage0012"));
        if (c.hint) {
            ASSERT_TRUE(stepUntil([&] { return world() && world()->isInHint(); }));
            EXPECT_TRUE(log.contains(std::string("[UIManagerHint] hint ") + c.hint));
            ASSERT_TRUE(readHint());
        }
        ASSERT_TRUE(logged("[StageManager] stage 9999 started"));
        EXPECT_FALSE(log.contains("tap to start"));
        EXPECT_TRUE(route().empty()) << "reset after the start";
        EXPECT_FALSE(stages.isLoading());
        // The next case expects no "map shown" line before its results are closed, so this case's
        // line must go.
        log.clear();
    }
}

TEST_F(StageMapTransitionTest, TheTutorialStagesOfANewMemberShowItsHintAfterTheTapUnlessSeen) {
    // 1006 has no hint of its own, so its hint column is never compared; the row shows that a
    // tutorial stage without one starts straight after the tap.
    const struct {
        int stage;
        HintType hint;
        bool seen;
    } cases[] = {{1005, HintType::Tutorial_Usa, false},
                 {1005, HintType::Tutorial_Usa, true},
                 {1007, HintType::Tutorial_Tora, false},
                 {1006, HintType::Tutorial_Usa, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + (c.seen ? " seen" : ""));
        playWithMap(c.stage - 1);
        stage(c.stage);
        progress().mProgress = 1 | (c.seen ? hintProgressBit(c.hint) : 0);
        map().enterNextStage(c.stage, c.stage - 1, false, false);
        ASSERT_TRUE(logged("[StageManager] tap to start"));
        // The back key serves as the tap here.
        back();
        const bool due = !c.seen && c.stage != 1006;
        // A few frames let a due hint open, because the next line looks only once and must also
        // hold when none is due.
        step(3);
        ASSERT_EQ(world()->isInHint(), due);
        if (due) {
            EXPECT_TRUE(log.contains(std::string("[UIManagerHint] hint ") + std::string(enumName(c.hint))));
            EXPECT_FALSE(log.contains("[StageManager] stage")) << "the stage waits for the hint";
            ASSERT_TRUE(readHint());
        }
        ASSERT_TRUE(logged("[StageManager] stage " + std::to_string(c.stage) + " started"));
        log.clear();
    }
}

TEST_F(StageMapTransitionTest, NoMapAfterAnEventRunOrForTheFirstTutorialStage) {
    playWithMap(203);
    // Stage 203 is an event stage: its run end goes home with neither the score board nor the map.
    map().enterNextStage(9999, 203, true, false);
    ASSERT_TRUE(logged("[StageManager] stage 9999 started"));
    EXPECT_FALSE(log.contains("[StageManager] map shown"));
    EXPECT_FALSE(log.contains("[UIScoreBoard]"));
    EXPECT_FALSE(loaded("Stage0203"));

    // The first half already logged a start and the second has its own absences to check, so both
    // need an empty log.
    log.clear();
    loadScene(StageManager::cSceneName);
    step();
    map().continueNextStage(1001, -2);
    ASSERT_TRUE(logged("[StageManager] stage 1001 started"));
    EXPECT_TRUE(log.contains("[StageManager] seq_enterScene: LastStage is Invalid. -2")) << "no prologue loaded";
    EXPECT_FALSE(log.contains("[StageManager] map shown"));
    EXPECT_FALSE(log.contains("tap to start"));
    EXPECT_TRUE(route().empty()) << "a continue records nothing";
}

TEST_F(StageMapTransitionTest, DebugAndUnknownNumbersAreMappedBeforeTheScenesChange) {
    loadScene(StageManager::cSceneName);
    step();
    // The same number is mapped differently by its role: as the next stage 9005 becomes 2, as the
    // last stage it becomes 1, the number the warning names.
    map().continueNextStage(9005, 9005);
    ASSERT_TRUE(logged("[StageManager] tap to start"));
    EXPECT_TRUE(log.contains("[StageManager] seq_enterScene: LastStage is Invalid. 1"));
    EXPECT_TRUE(loaded("Stage0002"));
    EXPECT_FALSE(loaded("Stage9005"));
}

TEST_F(StageMapTransitionTest, LeavingHomeWithFlagsThePlayerPicksAndConfirmsAStartStage) {
    load("HomeStage");
    StageManager& stages = map();
    // Otherwise the flag hint would come first and hold back the pick.
    flagHintSeen();
    reach({1, 3, 13});
    // Stage 1 needs a flag as well as the stages to pick from: the pick is offered only if the
    // portal's own stage has one.
    flag({1, 3, 13});
    stages.resetCurrentRoute();
    stages.enterNextStage(1, 9999, false, false);
    ASSERT_TRUE(logged("[StageManager] pick a start stage"));
    EXPECT_TRUE(route().empty()) << "the pick starts the route anew";
    EXPECT_EQ(spriteOf("Stage0013"), "map_open");
    EXPECT_EQ(spriteOf("Stage0002"), "map_closed");
    // The walk must be over before tapping, since it moves the map and with it the icons. Once it
    // ends the view rests on stage 1, with 3 inside and 13 outside.
    stepSeconds(2.5f);  // the marker walk ends on stage 1

    tapIcon(13);
    EXPECT_EQ(stages.getSelectedStage(), -1) << "out of the view around stage 1";
    tapIcon(2);
    EXPECT_EQ(stages.getSelectedStage(), -1) << "no flag";
    tapIcon(3, true);
    EXPECT_EQ(stages.getSelectedStage(), -1) << "a flick cancels the pick";
    EXPECT_FALSE(window().isMiniActive());
    tapIcon(3);
    ASSERT_TRUE(stepUntil([&] { return window().isMiniActive(); }));
    EXPECT_TRUE(log.contains("[StageManager] stage 3 picked"));
    EXPECT_NE(UIMessages::getTextExpanded(44).find("03"), std::string::npos);
    // With the question open, the back key answers no; the pick stays open and the same icon can
    // be tapped again.
    back();
    ASSERT_TRUE(logged("[StageManager] answer: no"));
    // Gives the small window time to go before the second pick opens it again.
    stepSeconds(0.4f);

    log.clear();
    tapIcon(3);
    ASSERT_TRUE(stepUntil([&] { return window().isMiniActive(); }));
    stepSeconds(0.1f);
    tapButton(miniButton(1));
    ASSERT_TRUE(logged("[StageManager] answer: yes"));
    ASSERT_TRUE(logged("[StageManager] stage 3 started"));
    // Only the picked stage is recorded: neither home nor stage 1, the one asked for in the call,
    // is in the route.
    EXPECT_EQ(route(), (std::vector<std::int32_t>{3}));
    EXPECT_FALSE(loaded("HomeStage"));
    EXPECT_FALSE(loaded("Stage0001"));
    EXPECT_FALSE(log.contains("tap to start")) << "picking was the tap";
}

TEST_F(StageMapTransitionTest, TheFirstTimeAFlagWaitsOnTheMapItsHintComesBeforeThePick) {
    progress().mProgress |= hintProgressBit(HintType::Tutorial_Home);  // a player with flags has been home before
    load("HomeStage");
    StageManager& stages = map();
    reach({1});
    flag({1});
    stages.resetCurrentRoute();
    stages.enterNextStage(1, 9999, false, false);
    ASSERT_TRUE(stepUntil([&] { return world()->isInHint(); }));
    EXPECT_TRUE(log.contains("[UIManagerHint] hint Tutorial_Flag"));
    // The marker moves every frame once it walks or hops, so an exact match 30 frames later shows
    // that it hasn't begun.
    const engine::Vector2 held = stages.getMarker().getAnchoredPos();
    step(30);
    EXPECT_EQ(stages.getMarker().getAnchoredPos(), held) << "the walk waits for the hint";
    EXPECT_FALSE(log.contains("pick a start stage"));
    ASSERT_TRUE(readHint());
    ASSERT_TRUE(logged("[StageManager] pick a start stage"));
    // Reading the hint sets its bit, which is what flagHintSeen() does by hand for other tests.
    EXPECT_TRUE(progress().isProgress(hintProgressBit(HintType::Tutorial_Flag)));
}

TEST_F(StageMapTransitionTest, TheEventPortalTakesOnlyEventStagesAndTheBackKeyPicksHome) {
    load("HomeStage");
    StageManager& stages = map();
    // Stage 5 is reached and flagged like the others, so only its not being an event stage can
    // rule it out.
    reach({5, 200, 203});
    flag({5, 200, 203});
    stages.resetCurrentRoute();
    stages.enterNextStage(200, 9999, false, false);
    ASSERT_TRUE(logged("[StageManager] pick a start stage"));
    stepSeconds(2.5f);

    tapIcon(5);
    step(2);
    EXPECT_TRUE(log.contains("[StageManager] stage 5 cannot be picked from here"));
    EXPECT_FALSE(window().isMiniActive());
    EXPECT_EQ(stages.getSelectedStage(), -1);

    tapIcon(203);
    ASSERT_TRUE(stepUntil([&] { return window().isMiniActive(); }));
    EXPECT_TRUE(log.contains("[UIManagerWindow] mini choice 44: 42 41"));
    EXPECT_NE(UIMessages::getTextExpanded(44).find("203"), std::string::npos);
    back();
    ASSERT_TRUE(logged("[StageManager] answer: no"));
    stepSeconds(0.4f);

    // With no question open, the same key picks home instead of answering. Stage 9999 then gets
    // question 46, where a stage gets 44.
    back();
    step();
    ASSERT_TRUE(stepUntil([&] { return window().isMiniActive(); }));
    EXPECT_TRUE(log.contains("[StageManager] stage 9999 picked"));
    EXPECT_TRUE(log.contains("[UIManagerWindow] mini choice 46: 42 41"));
    stepSeconds(0.1f);
    tapButton(miniButton(1));
    ASSERT_TRUE(logged("[StageManager] stage 9999 started"));
    EXPECT_EQ(route(), (std::vector<std::int32_t>{9999}));
    EXPECT_TRUE(loaded("HomeStage"));
}

TEST_F(StageMapTransitionTest, HomeToAPortalWithoutItsFlagPicksNothing) {
    load("HomeStage");
    StageManager& stages = map();
    flagHintSeen();
    // Stage 13 could be a start stage, but the portal leads to 1, which has no flag, so the map
    // falls back to the plain tap.
    flag({13});
    stages.resetCurrentRoute();
    stages.enterNextStage(1, 9999, false, false);
    ASSERT_TRUE(logged("[StageManager] tap to start"));
    EXPECT_FALSE(log.contains("pick a start stage"));
    EXPECT_TRUE(loaded("Stage0001"));
}

TEST_F(StageMapTransitionTest, ASecondChangeWhileOneRunsIsRefusedAndRecordsNothing) {
    playWithMap(12);
    stage(13);
    StageManager& stages = map();
    stages.enterNextStage(13, 12, false, false);
    // Taken after the first change has recorded and saved, so any difference later comes from the
    // three refused calls.
    const std::vector<std::int32_t> recorded = route();
    const int savesBefore = saves();
    stages.enterNextStage(2, 13, false, false);
    stages.continueNextStage(2, 13);
    stages.retryStage(13);
    EXPECT_EQ(route(), recorded);
    EXPECT_EQ(saves(), savesBefore);
    // One line for each refused call, whichever of the three ways in was used.
    EXPECT_EQ(linesWith("[StageManager] seq_enterScene: mIsLoading is already true"), 3);
    EXPECT_TRUE(log.contains("[StageManager] enterNextStage refused"));
    EXPECT_TRUE(log.contains("[StageManager] retryStage refused"));
    script("down 200 0 540 960\nup 202 0");
    ASSERT_TRUE(logged("[StageManager] stage 13 started"));
    EXPECT_FALSE(loaded("Stage0002"));
}

TEST_F(StageMapTransitionTest, ARetryReloadsTheStageWithoutTheMapAndRestoresTheStamina) {
    World& hub = playWithMap(12);
    // The reference turns false once the hub it points to is destroyed, which tells a reloaded
    // stage from one that was merely reset.
    const engine::Ref<World> old(&hub);
    // The two values differ, so the 4 found afterwards, in the store and in the fruits shown, can
    // only be the saved one.
    progress().mSavedStamina = 4;
    progress().mStamina = 1;
    map().retryStage(12);
    ASSERT_TRUE(logged("[World] stage 12 starts"));
    EXPECT_FALSE(old) << "a new hub";
    EXPECT_EQ(progress().getStamina(), 4);
    EXPECT_EQ(fruitsShown(*world()->getUI2D()), 4);
    EXPECT_FALSE(log.contains("[StageManager] map shown"));
    EXPECT_FALSE(map().isLoading());
}

TEST_F(StageMapTransitionTest, AStageSceneThatCannotLoadIsWarnedAndHomeLoadsInstead) {
    playWithMap(13);
    StageManager& stages = map();
    stages.enterNextStage(38, 13, false, false);  // a number with no stage
    script("down 100 0 540 960\nup 102 0");
    ASSERT_TRUE(logged("[StageManager] stage 9999 started"));
    EXPECT_TRUE(log.contains("[StageManager] seq_loadScene: Stage0038 did not load"));
    EXPECT_TRUE(log.contains("[StageManager] home instead"));
    EXPECT_TRUE(loaded("HomeStage"));
    // The route is written when the change begins and isn't corrected by the fallback: it keeps 38
    // although the player ends up at home.
    EXPECT_EQ(route(), (std::vector<std::int32_t>{13, 38})) << "as recorded";
    EXPECT_FALSE(stages.isLoading());
}

TEST_F(StageMapTransitionTest, WithoutAHomeToFallBackOnTheChangeEndsWithAnError) {
    playWithMap(13);
    StageManager& stages = map();
    // Pointing the library at a folder without assets makes both loads fail, the stage's and then
    // home's.
    engine.library().setRoot(temp.path() / "no_assets");
    stages.enterNextStage(14, 13, false, false);
    // Waits on the flag instead of a log line, because a change that ends this way logs no start.
    ASSERT_TRUE(stepUntil([&] { return !stages.isLoading(); }));
    EXPECT_TRUE(log.contains("[StageManager] seq_loadScene: Stage0014 did not load"));
    EXPECT_TRUE(log.contains("[StageManager] home instead"));
    EXPECT_TRUE(log.contains("[StageManager] seq_enterScene: no scene to go on in"));
    EXPECT_GE(log.count(engine::LogLevel::Error), 1);
    for (const engine::SceneObject* root : engine.scenes().getSceneByName(StageManager::cSceneName)->roots()) {
        if (root->name() == "LoadingRibbon") {
            EXPECT_FALSE(root->activeSelf()) << "the ribbon is put away";
        }
    }
    EXPECT_FALSE(log.contains("[StageManager] stage"));
    EXPECT_EQ(route(), (std::vector<std::int32_t>{13, 14})) << "as recorded";
}

}  // namespace
}  // namespace tw
