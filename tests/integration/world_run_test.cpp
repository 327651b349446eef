/*
 * Plays stages past their start and through a clear, a game over, a retry or a replay, then
 * follows the way to the next stage or home. A test typically gets a running hub from play(),
 * calls the method that ends or restarts the run, closes the panels and hints that follow, and
 * waits for the log line of the hub that comes next. Because those waits search the captured log,
 * it has to be cleared between runs or an old line would end them at once. Route, progress and
 * bells live outside the hub and outlast it, so tests set them before relying on them.
 */
#include "tests/integration/world_fixture.h"

#include "ball/replay_manager.h"
#include "core/audio_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/build_settings.h"
#include "engine/storage/file_store.h"
#include "tests/support/loopback_server.h"
#include "ui/ui_manager_2d.h"
#include "ui/ui_manager_window.h"

#include <chrono>
#include <memory>
#include <thread>

namespace tw {
namespace {

using testing::WorldTest;

class WorldRunTest : public WorldTest {
protected:
    // The stage scene through its start, with the stage manager beside it
    // when asked.
    World& play(int number, bool withStageManager = false) {
        const std::string scene = stage(number);
        if (withStageManager) {
            loadScene(StageManager::cSceneName);
            load(scene, engine::LoadMode::Additive);
            // With a stage manager present the hub does not start by itself, so the stage is made
            // the active scene, one frame is stepped and the start is called by hand.
            engine.scenes().setActiveScene(*engine.scenes().getSceneByName(scene));
            step();
            world()->startStage();
        } else {
            load(scene);
        }
        // Waits for the start to be logged and then drops the log, so that started() afterwards
        // matches a new start and not this one.
        EXPECT_TRUE(stepUntil([this] { return log.contains("starts: theme"); }));
        log.clear();
        return *world();
    }
    // Looked up afresh on each call and dereferenced unchecked, so a hub must have brought in the
    // window UI before this is used.
    UIManagerWindow& window() { return *GameUtility::findComponent<UIManagerWindow>(engine.scenes(), "UIRootWindow"); }
    // A score panel takes the back key once its lines have counted up.
    void dismissPanel() {
        // Presses before each frame, since a press made while the lines still count up does not
        // close the panel. The call that finds it closed has pressed too, so one press is left
        // waiting for the next frame. A failed assertion here leaves this helper, not the calling
        // test.
        ASSERT_TRUE(stepUntil([&] {
            input.press();
            return !window().isMiniActive();
        }));
    }
    // The number is part of the text searched for, so the start of another stage does not count.
    bool started(int number) {
        return passMap([&] { return log.contains("[World] stage " + std::to_string(number) + " starts"); });
    }
    bool homeEntered() {
        return passMap([&] { return log.contains("[World] home hub entered"); });
    }
    // Returns a copy, which stays as it was while the game changes its own list.
    static std::vector<std::int32_t> route() { return *SaveDataManager::mScoreData.mCurrentRoutes; }
    static void setRoute(std::vector<std::int32_t> stages) {
        // In place: the stage map holds the record's own list.
        *SaveDataManager::mScoreData.mCurrentRoutes = std::move(stages);
    }
};

TEST_F(WorldRunTest, TheStartLoadsTheMembersThenPutsTheLastPlayedOneInAsTheBall) {
    struct Case {
        int stage;
        bool music;
        bool ballSwapped;  // not on tutorial stages
    };
    // Stage 75 starts without its theme's music, and tutorial stage 1003 keeps the ball that came
    // with its scene.
    for (const Case c : {Case{12, true, true}, Case{75, false, true}, Case{1003, true, false}}) {
        SCOPED_TRACE(c.stage);
        // Loaded without play(), which would clear the log lines checked below and leave no moment
        // to note the scene's own ball before the swap.
        load(stage(c.stage));
        Rumblet* scenesBall = ball();
        ASSERT_TRUE(started(c.stage));
        World& hub = *world();
        EXPECT_EQ(hub.getStageTheme(), StageManager::GetStageTheme(c.stage));
        const BgmTrack track = hub.getAudio()->getCurrentTrack();
        EXPECT_EQ(track != BgmTrack::Invalid && track == AudioManager::GetThemeTrack(hub.getStageTheme()), c.music);
        hub.stopBGM();
        EXPECT_TRUE(log.contains("[World] members loaded: Pip, Usa, Tora"));
        EXPECT_EQ(ball() != scenesBall, c.ballSwapped);
        EXPECT_EQ(hub.getRumblet(), ball());

        const UIManager2D& hud = *hub.getUI2D();
        EXPECT_TRUE(log.contains("[UIManager2D] layout zero"));
        EXPECT_TRUE(shows(hud, "Lives"));
        EXPECT_EQ(fruitsShown(hud), progress().getStamina());
        EXPECT_FALSE(shows(hud, "Lives/EventItems"));
        EXPECT_EQ(ball()->getRumbletID(), RumbletID::Pip);
        log.clear();
        // The audio manager outlives the stage, so without this the track of one case could still
        // read as current in the next, and stage 75 expects no theme music.
        hub.getAudio()->startBGM(BgmTrack::Invalid);
    }
}

TEST_F(WorldRunTest, ADecorationTheServerRefusesDoesNotHoldTheStart) {
    engine::testing::LoopbackServer server;  // answers 404 to every path
    // A copy of the current settings, so the game server's address stays and just the bundle
    // requests go to the server that refuses them.
    engine::BuildSettings settings = engine::BuildSettings::current();
    settings.bundleServerUrl = server.url("/bundles/");
    engine::BuildSettings::setCurrent(settings);
    load("Stage0012");
    step();
    // Set between the first frame and the deferred start, so it is in place when the start loads
    // the members.
    progress().setDecoration(0, DecorID::Hat_Crown);
    // The refusal arrives from another thread, so a plain frame count could run out before it. The
    // result is held in a variable so that the settings are reset whether or not the stage
    // started.
    const bool started = stepUntilWorkEnds([this] { return log.contains("[World] stage 12 starts"); });
    engine::BuildSettings::resetCurrent();
    ASSERT_TRUE(started);
    EXPECT_TRUE(log.contains("[RumbletManager] decoration"));
    EXPECT_EQ(ball()->transform().find("Hat_Crown"), nullptr) << "the member goes in without it";
}

TEST_F(WorldRunTest, AClearShowsTheScoreAndTheMemberLevelsThenEntersTheNextStage) {
    struct Case {
        int stage;
        bool memberLevel;  // not on tutorial stages
    };
    // Stage 12 has to come first: the hint UI made for 1003 is kept, and isTutorial() would then
    // be true on stage 12 as well and make the test wait for a hint.
    for (const Case c : {Case{12, true}, Case{1003, false}}) {
        SCOPED_TRACE(c.stage);
        // The next stage must be in the library before the clear asks for it. The route is emptied
        // too, so that it ends as exactly two stages, 12 and 13 in the first case.
        const std::string next = stage(c.stage + 1);
        setRoute({});
        World& hub = play(c.stage);
        hub.finishStage(c.stage + 1);
        hub.gameOver(true);  // a second run end changes nothing
        EXPECT_FALSE(log.contains("[World] game over"));

        if (hub.isTutorial()) {
            // On a tutorial stage the hint comes before the score, so it has to be read through
            // before the panel is waited for.
            ASSERT_TRUE(stepUntil([&] { return hub.isInHint(); }));
            ASSERT_TRUE(readHint());
            EXPECT_TRUE(progress().isProgress(hintProgressBit(HintType::Tutorial_Clear)));
        }
        ASSERT_TRUE(stepUntil([&] { return window().isMiniActive(); }));
        EXPECT_TRUE(log.contains("[UIManagerWindow] stage score"));
        dismissPanel();
        EXPECT_FALSE(window().isMiniActive());
        // The member levels open in the frame after the score panel has closed.
        step();
        EXPECT_EQ(window().isMemberLevelActive(), c.memberLevel);
        // A tap skips the count, the next closes the screen.
        for (int i = 0; i < 300 && window().isMemberLevelActive(); ++i) dismiss();
        EXPECT_FALSE(window().isMemberLevelActive());

        ASSERT_TRUE(started(c.stage + 1));
        EXPECT_TRUE(log.contains("[World] next stage " + std::to_string(c.stage + 1) + " asked for"));
        EXPECT_EQ(route(), (std::vector<std::int32_t>{c.stage, c.stage + 1}));
        // The stage left behind must be unloaded, not kept beside the next one.
        EXPECT_EQ(engine.scenes().getSceneByName(StageManager::getStageSceneName(c.stage)), nullptr);
        EXPECT_NE(engine.scenes().getSceneByName(next), nullptr);
        log.clear();
    }
}

TEST_F(WorldRunTest, WithoutABallTheRunStillEndsAndScores) {
    World& hub = play(12);
    engine.scenes().destroy(ball()->sceneObject());
    step();
    ASSERT_EQ(hub.getRumblet(), nullptr);
    hub.finishStage(13);
    // Checked without stepping, so the score has to be logged within finishStage() itself.
    EXPECT_TRUE(log.contains("[World] stage 12 cleared, score"));
    EXPECT_TRUE(stepUntil([&] { return window().isMiniActive(); })) << "the results follow";
}

TEST_F(WorldRunTest, AGameOverShowsTheGameScoreUnlessOnAnEventStageThenGoesHome) {
    for (const int number : {12, 200}) {
        SCOPED_TRACE(number);
        World& hub = play(number);
        // Filled first, so that the empty route below is the work of gameOver().
        setRoute({1, 2});
        hub.gameOver(true);
        EXPECT_TRUE(route().empty()) << "an event stage empties it without a game score";
        // This is 186 frames, enough for the game score to have opened on stage 12, so its absence
        // on stage 200 means it was left out and not merely late.
        stepSeconds(3.1f);
        EXPECT_EQ(window().isMiniActive(), number != 200);
        if (window().isMiniActive()) dismissPanel();
        ASSERT_TRUE(homeEntered());
        EXPECT_EQ(log.contains("[UIManagerWindow] game score"), number != 200);
        EXPECT_TRUE(log.contains("[World] home asked for"));
        EXPECT_NE(engine.scenes().getSceneByName("HomeStage"), nullptr);
        EXPECT_NE(world()->getHomeStage(), nullptr);
        log.clear();
    }
}

TEST_F(WorldRunTest, TheBossHintsShowOnceOnTheWayHomeAfterAWin) {
    struct Case {
        int stage;
        bool hungry;
        HintType hint;
        bool seen;
        bool shows;
    };
    // A hungry end is a loss and shows no hint; a win shows it unless its bit is already set.
    // Since mProgress is overwritten in each case, a hint read in one case does not count as seen
    // in the next.
    const Case cases[] = {
        {75, false, HintType::Boss_Hawk_Defeat, false, true},  {75, false, HintType::Boss_Hawk_Defeat, true, false},
        {75, true, HintType::Boss_Hawk_Defeat, false, false},  {300, false, HintType::Boss_Shou_First, false, true},
        {300, true, HintType::Boss_Shou_First, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + (c.hungry ? " hungry" : "") + (c.seen ? " seen" : ""));
        World& hub = play(c.stage);
        // Home seen before, so its own hint does not run on into the next case.
        progress().mProgress = hintProgressBit(HintType::Tutorial_Home) | (c.seen ? hintProgressBit(c.hint) : 0);
        // Every end's reward given before: 75 is one, and its reward would wait for a tap.
        SaveDataManager::mScoreData.mFlaggedEnds = ~0;
        // The ball's own mesh, which the ball templates carry; gone with the
        // ball once the way home has left the stage.
        engine::MeshRenderer* own = ball()->sceneObject().getComponent<engine::MeshRenderer>();
        // A mesh is added when the ball has none, so there is something to hide on stage 300.
        const engine::Ref<engine::MeshRenderer> mesh(own ? own : &ball()->sceneObject().addComponent<engine::MeshRenderer>());
        const engine::Ref<World> stageHub(&hub);  // gone once the way home has left the stage
        hub.gameOver(c.hungry);
        ASSERT_TRUE(stepUntil([&] { return window().isMiniActive(); }));
        dismissPanel();
        step();
        // Checked one frame after the panel closes. If the hub is already gone by then, the empty
        // Ref counts as not being in a hint.
        EXPECT_EQ(stageHub && stageHub->isInHint(), c.shows);
        EXPECT_EQ(mesh && !mesh->enabled(), c.shows && c.stage == 300) << "hidden only for its hint";
        if (c.shows) {
            ASSERT_TRUE(readHint());
            EXPECT_TRUE(progress().isProgress(hintProgressBit(c.hint)));
        }
        ASSERT_TRUE(homeEntered());
        log.clear();
    }
}

TEST_F(WorldRunTest, AHintBindsTheHintUIAndIsMarkedSeenAndSavedWhenItEnds) {
    World& hub = play(12);
    EXPECT_FALSE(hub.isTutorial());
    // A number outside the hint table still gets the hint UI made and bound, but no hint runs.
    hub.openHint(static_cast<HintType>(16));  // outside the table
    EXPECT_TRUE(hub.isTutorial()) << "bound by the first hint";
    step(2);
    EXPECT_FALSE(hub.isInHint());

    // This store looks at the folder the game saves to. Removing the save first means that finding
    // it later proves it was written during the hint.
    engine::FileStore files(temp.path());
    (void)files.remove(SaveDataManager::cFileName);
    hub.openHint(HintType::Tutorial_Home);
    step(5);
    EXPECT_TRUE(hub.isInHint()) << "until read";
    ASSERT_TRUE(readHint());
    // Written as a number, 1 << 10, so a change to the bit that stands for this hint fails here.
    EXPECT_TRUE(progress().isProgress(1024));
    EXPECT_TRUE(files.exists(SaveDataManager::cFileName));
    EXPECT_TRUE(log.contains("[UIManagerHint] hint Tutorial_Home closed"));
}

TEST_F(WorldRunTest, ARetrySpendsABellFromTheRoutesThirdStageAndOnlyWhenTheStageReloads) {
    struct Case {
        std::vector<std::int32_t> route;
        bool withStageManager;
        int bellsAfter;
    };
    // A route of two stages costs nothing and the 5 bells stay; with three, 5 - 1 = 4 are left.
    // The last row has no stage manager, and there the bell is spent after retryStage() has
    // returned.
    const Case cases[] = {{{1, 12}, true, 5}, {{1, 2, 12}, true, 4}, {{1, 2, 12}, false, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.route.size()) + (c.withStageManager ? " stages" : " stages, no stage manager"));
        World& hub = play(12, c.withStageManager);
        setRoute(c.route);
        progress().mRetryBell = 5;
        engine::FileStore files(temp.path());
        (void)files.remove(SaveDataManager::cFileName);
        // Reads as empty once the hub is destroyed, which tells a real reload from a stage that
        // merely started again in place.
        const engine::Ref<World> old(&hub);
        hub.retryStage();
        EXPECT_EQ(progress().getRetryBell(), c.withStageManager ? c.bellsAfter : 5) << "no bell before the reload";
        ASSERT_TRUE(started(12));
        EXPECT_FALSE(old) << "a new hub";
        EXPECT_EQ(progress().getRetryBell(), c.bellsAfter);
        EXPECT_EQ(files.exists(SaveDataManager::cFileName), c.bellsAfter != 5) << "saved with the bell spent";
        EXPECT_TRUE(log.contains("[World] retry of stage 12, " + std::to_string(c.bellsAfter) + " bells left"));
        log.clear();
    }
}

TEST_F(WorldRunTest, AReplayedClearRestartsTheStageAndItsNextStageFollowsTheReplay) {
    // Registered up front because the clear names 13 as the next stage and the end of the replay
    // loads it.
    stage(13);
    World& hub = play(12);
    hub.startReplaymode();
    ASSERT_NE(hub.getReplay(), nullptr);
    EXPECT_EQ(hub.getReplay()->getNextStage(), 0);
    hub.finishStage(13);
    ASSERT_TRUE(stepUntil([&] { return window().isMiniActive(); }));
    dismissPanel();
    // In replay mode the clear leads back to stage 12, while 13 is held by the replay manager for
    // later.
    ASSERT_TRUE(started(12));
    EXPECT_FALSE(log.contains("member levels")) << "the replay skips them";

    World& replayed = *world();
    EXPECT_FALSE(replayed.isReplayMode()) << "every hub starts without";
    // Replay mode does not carry over to the new hub and is turned on by hand, but the stored next
    // stage has survived the reload.
    replayed.startReplaymode();
    EXPECT_EQ(replayed.getReplay()->getNextStage(), 13);
    replayed.endReplaymode();
    // This is 174 frames, in which the next stage must not be asked for yet: the move waits a
    // while after the replay ends.
    stepSeconds(2.9f);
    EXPECT_FALSE(log.contains("asked for"));
    ASSERT_TRUE(started(13));
    EXPECT_TRUE(log.contains("[World] next stage 13 asked for"));
}

TEST_F(WorldRunTest, AReplayedGameOverEndsAtHome) {
    World& hub = play(12);
    hub.startReplaymode();
    hub.getReplay()->setNextStage(13);  // left by an earlier replayed clear
    hub.gameOver(true);
    ASSERT_TRUE(stepUntil([&] { return window().isMiniActive(); }));
    dismissPanel();
    ASSERT_TRUE(started(12));
    World& replayed = *world();
    replayed.startReplaymode();
    // The hungry end survives the reload and must win over the stored 13, or the replay would lead
    // on to that stage instead of home.
    EXPECT_TRUE(replayed.getReplay()->isHungry());
    replayed.endReplaymode();
    ASSERT_TRUE(homeEntered());
}

}  // namespace
}  // namespace tw
