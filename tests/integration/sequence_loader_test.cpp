/*
 * Drives the loader of the "Main" scene through stage changes and checks which scenes are loaded,
 * what the loader reports and what it logs. The tests start from master(), which loads that scene,
 * and then step the world until stageLoaded, logged or passedInto sees the awaited state. They
 * cover the first load, requests made during a change, a stage that does not exist, the score
 * screen's retry and a stage swapped by the map. The last test checks the starter scene that leads
 * to "Main".
 */
#include "tests/integration/stage_map_fixture.h"

#include "engine/ui/text_label.h"
#include "stage/sequence_loader.h"
#include "stage/simple_load_scene.h"
#include "ui/ui_controller.h"

namespace tw {
namespace {

// The master scene "Main": its canvas with the loader, the loading panel
// and a score screen, beside one stage scene.
class SequenceLoaderTest : public testing::StageMapTest {
protected:
    // Steps only one frame, so the first stage is not in yet when this returns.
    SequenceLoader& master() {
        loadScene("Main");
        step();
        return *GameUtility::findComponent<SequenceLoader>(engine.scenes(), "MasterCanvas");
    }
    // Both conditions are needed. During a change the loader still reports the old stage, so on a
    // reload of stage 1 the number alone would be true at once.
    bool stageLoaded(SequenceLoader& loader, int stage) {
        return stepUntil([&] { return !loader.isChanging() && loader.getCurrentStage() == stage; });
    }
    bool logged(std::string_view line) {
        return stepUntil([&] { return log.contains(line); });
    }
    // Through the clear's score screens and the map into that stage, the
    // back key taking each away as a player's tap would.
    bool passedInto(int stage) {
        const std::string started = engine::format("[StageManager] stage {0} started", stage);
        // Presses back on frames 19, 39, 59 and so on, and stops as soon as the stage has started,
        // so that no later press reaches it. The whole log is searched, so an older line for the
        // same stage would end the loop at once.
        for (int frame = 0; frame < 3000 && !log.contains(started); ++frame) {
            if (frame % 20 == 19) touches.pressBack();
            step();
        }
        return log.contains(started);
    }
    UIController& panel() { return *GameUtility::findComponent<UIController>(engine.scenes(), "LoadingPanel"); }
    engine::SceneObject& retryButton() {
        return *engine.scenes().findObject("MasterCanvas/ScoreScreen/Buttons/ButtonRetry");
    }
};

TEST_F(SequenceLoaderTest, TheMasterSceneBringsInStageOneAfterHalfASecondWithoutTheReversePlay) {
    SequenceLoader& loader = master();
    EXPECT_EQ(loader.getCurrentStage(), -1);
    EXPECT_FALSE(panel().isPlaying()) << "no reverse play at the start";
    stepSeconds(0.4f);
    EXPECT_FALSE(loaded("Stage0001"));
    ASSERT_TRUE(stageLoaded(loader, 1));
    EXPECT_TRUE(loaded("Stage0001"));
    EXPECT_TRUE(loaded("Main"));
    EXPECT_TRUE(panel().isPlaying()) << "played forward from its start";
}

TEST_F(SequenceLoaderTest, AChangeSwapsTheOneStageSceneBehindThePanel) {
    SequenceLoader& loader = master();
    ASSERT_TRUE(stageLoaded(loader, 1));
    // The Ref turns false when the ball is destroyed, where a plain pointer would dangle.
    const engine::Ref<Rumblet> firstBall(ball());
    loader.enterNextStage(1, false);
    // Comes while the change to stage 1 runs and is dropped, not queued: the wait below ends at
    // stage 1, and stage 12 has to be asked for again.
    loader.enterNextStage(12, true);
    EXPECT_TRUE(log.contains("[SequenceLoader] stage 12 ignored: a change runs"));
    stepSeconds(0.5f);
    EXPECT_FALSE(firstBall) << "the ball goes with the request to unload";
    EXPECT_EQ(loader.getCurrentStage(), 1) << "until the new scene is in";
    ASSERT_TRUE(stageLoaded(loader, 1));
    EXPECT_NE(ball(), nullptr);

    loader.enterNextStage(12, true);
    ASSERT_TRUE(stageLoaded(loader, 12));
    EXPECT_FALSE(loaded("Stage0001"));
    EXPECT_TRUE(loaded("Stage0012"));
}

TEST_F(SequenceLoaderTest, AStageSceneThatDoesNotExistIsLoggedAndLeavesNoStage) {
    SequenceLoader& loader = master();
    ASSERT_TRUE(stageLoaded(loader, 1));
    loader.enterNextStage(38, true);  // a number with no stage
    // A failed load leaves the loader at -1, the value it has before its first stage, and the old
    // stage is gone by then.
    ASSERT_TRUE(stageLoaded(loader, -1));
    EXPECT_TRUE(log.contains("[SequenceLoader] Stage0038 did not load: no stage is kept"));
    EXPECT_FALSE(loaded("Stage0001"));
    loader.enterNextStage(2, true);
    ASSERT_TRUE(stageLoaded(loader, 2)) << "nothing to unload on the way";
}

TEST_F(SequenceLoaderTest, TheScoreScreenShowsTheScoreAndItsRetryStartsOverAtStageOne) {
    // Set before the scene loads, because the label is read right after its first frame.
    progress().mScore = 12345;
    SequenceLoader& loader = master();
    const engine::Transform& screen = engine.scenes().findObject("MasterCanvas/ScoreScreen/Score")->transform();
    EXPECT_EQ(screen.sceneObject().getComponent<engine::TextLabel>()->text(), "Your Score: 12345");
    ASSERT_TRUE(stageLoaded(loader, 1));

    step(5);
    progress().mScore = 12345;  // the stage's start reset it
    // Fetched before the rename, as retryButton looks it up by a path that begins with
    // MasterCanvas.
    engine::SceneObject& retry = retryButton();
    // Hides the loader from a lookup by name without destroying it, so the reference held here
    // stays valid.
    engine.scenes().findObject("MasterCanvas")->setName("Elsewhere");
    tapButton(retry);
    EXPECT_EQ(progress().getScore(), 12345) << "no loader: nothing changes";
    EXPECT_FALSE(loader.isChanging());

    engine.scenes().findObject("Elsewhere")->setName("MasterCanvas");
    // The finger goes down at frame 1 and up at frame 40. Ten steps leave it held; 31 more make 41
    // and take it past the release.
    script("down 1 0 540 1365\nup 40 0");
    step(10);
    EXPECT_FALSE(log.contains("[ScoreScene] retry")) << "holding is no tap";
    step(31);
    EXPECT_EQ(linesWith("[ScoreScene] retry"), 1);
    EXPECT_EQ(progress().getScore(), 0);
    EXPECT_TRUE(loader.isChanging());
    ASSERT_TRUE(stageLoaded(loader, 1));
}

// Clearing stage 1 brings in the map, which swaps stage 2 in behind the
// loader's back; the retry must still leave one stage, and one that plays.
TEST_F(SequenceLoaderTest, ARetryAfterTheMapSwappedTheStageLeavesStageOneAlone) {
    SequenceLoader& loader = master();
    ASSERT_TRUE(stageLoaded(loader, 1));
    ASSERT_TRUE(logged("starts: theme"));
    world()->finishStage(2);
    ASSERT_TRUE(passedInto(2));
    ASSERT_TRUE(loaded("Stage0002"));
    ASSERT_FALSE(loaded("Stage0001"));

    // The theme line of the first start is already in the log; left there, it would satisfy the
    // wait for stage 1 to play again.
    log.clear();
    tapButton(retryButton());
    ASSERT_TRUE(stageLoaded(loader, 1));
    EXPECT_FALSE(loaded("Stage0002"));
    EXPECT_FALSE(loaded(StageManager::cSceneName)) << "the map goes with the stage it swapped in";
    EXPECT_EQ(engine.scenes().sceneCount(), 2) << "Main and Stage0001";
    // A second ball would mean that a stage had been left behind.
    EXPECT_EQ(engine.scenes().findObjectsWithTag("Ball").size(), 1u);
    ASSERT_TRUE(logged("starts: theme")) << "stage 1 plays again";
    EXPECT_EQ(world()->getStageID(), 1);
}

TEST_F(SequenceLoaderTest, TheStarterReplacesEverySceneByMainUnlessItNamesAnother) {
    EXPECT_EQ(SimpleLoadScene().LoadSceneName, "Main");
    loadScene("Start");
    step();
    EXPECT_FALSE(loaded("Start"));
    EXPECT_TRUE(loaded("Main"));
}

}  // namespace
}  // namespace tw
