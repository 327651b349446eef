#include "tests/integration/stage_map_fixture.h"

#include "home/home_stage.h"
#include "screens/hint_type.h"
#include "ui/ui_manager_window.h"

namespace tw {
namespace {

using testing::StageMapTest;

// The hub of a player who has been home, its ball held off the centre as if
// it had rolled onto an exit.
class HomeLeavingTest : public StageMapTest {
protected:
    HomeLeavingTest() {
        progress().setProgress(hintProgressBit(HintType::Tutorial_Home));
        // The news notice has had its once-a-run showing, which would hold
        // the ball a frame at its first rest.
        HomeStage::mNoticeShownOnce = true;
    }

    HomeStage& enterHome() {
        load("HomeStage");
        step(10);
        log.clear();
        ball()->setPosRot({3.0f, 0.5f, -6.0f}, {1.0f, 0.0f, 0.0f, 0.0f});
        return *world()->getHomeStage();
    }
    UIManagerWindow& window() { return *world()->getUIWindow(); }
    engine::SceneObject& miniButton(int index) {
        return window().transform().find(index == 0 ? "MiniWindow/Button00" : "MiniWindow/Button01")->sceneObject();
    }
    // The window's buttons take the touch once it has grown in.
    // Only the touch is scripted: the frames are the caller's to step.
    void tapChoice(int index) {
        step(30);
        const std::optional<std::pair<int, int>> at = pixelOf(miniButton(index));
        ASSERT_TRUE(at);
        script(engine::format("down 1 0 {0} {1}\nup 3 0", at->first, at->second));
    }
    // Steps one frame at a time until the line is logged; its frame, or -1.
    std::int64_t frameOf(std::string_view line, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !log.contains(line); ++i) step();
        return log.contains(line) ? engine.clock().frameCount() : -1;
    }
    void expectBackAtTheCentre(const HomeStage& home) {
        EXPECT_EQ(home.getCurrentArea(), HomeAreaKind::Invalid);
        const Rumblet& pip = *ball();
        EXPECT_NE(pip.getCharaState(), CharaState::Freeze);
        EXPECT_NEAR(pip.getPos().x, 0.0f, 1e-4f);
        EXPECT_NEAR(pip.getPos().z, 0.0f, 1e-4f);
        EXPECT_NEAR(pip.getPos().y, 0.5f, 1e-3f) << "set down on the floor";
    }
};

TEST_F(HomeLeavingTest, TheBackKeyOrTheFirstButtonKeepsTheBallHomeSteerableAtTheCentre) {
    for (const bool byBackKey : {true, false}) {
        SCOPED_TRACE(byBackKey ? "back key" : "first button");
        HomeStage& home = enterHome();
        home.enterNextAdventure(*ball(), 1);
        EXPECT_EQ(home.getCurrentArea(), HomeAreaKind::Route);
        EXPECT_EQ(ball()->getCharaState(), CharaState::Freeze);
        ASSERT_TRUE(log.contains("asks \"Enter\\nstage 01?\": No / Yes"));
        if (byBackKey) {
            back();
        } else {
            tapChoice(0);
        }
        ASSERT_NE(frameOf("[HomeStage] answer 0"), -1);
        expectBackAtTheCentre(home);
        EXPECT_FALSE(log.contains("[StageManager]"));
    }
}

TEST_F(HomeLeavingTest, AnEventStageAsksItsOwnQuestion) {
    HomeStage& home = enterHome();
    // Question 47 reads "Enter event stage ..?", question 40 "Enter stage ..?".
    for (const auto& [stage, isEvent] : {std::pair{205, true}, {1, false}, {6, false}, {80, false}, {210, false}}) {
        log.clear();
        home.enterNextAdventure(*ball(), stage);
        EXPECT_EQ(log.contains("asks \"Enter event"), isEvent) << stage;
        EXPECT_EQ(log.contains(engine::format("stage {0:00}?\": No / Yes", stage)), true) << stage;
        back();
        ASSERT_NE(frameOf("[HomeStage] answer 0"), -1) << stage;
    }
}

// A yes starts a fresh run and hands the stage manager the way in: on the
// frame the answer is read when the manager is there, a frame on when its
// scene must load first.
TEST_F(HomeLeavingTest, SettingOffEntersTheStageFromHomeThroughTheStageManager) {
    for (const bool managerLoaded : {true, false}) {
        SCOPED_TRACE(managerLoaded ? "manager loaded" : "manager loads");
        HomeStage& home = enterHome();
        if (managerLoaded) (void)map();
        progress().useStamina();
        home.enterNextAdventure(*ball(), 1);
        tapChoice(1);
        const std::int64_t answered = frameOf("[HomeStage] answer 1");
        const std::int64_t entered = frameOf("[StageManager] leaving 9999 for 1");
        ASSERT_NE(entered, -1);
        EXPECT_EQ(entered - answered, managerLoaded ? 0 : 1);
        EXPECT_EQ(home.getCurrentArea(), HomeAreaKind::Invalid);
        EXPECT_EQ(ball()->getCharaState(), CharaState::Freeze) << "the stage manager has it now";
        EXPECT_EQ(progress().getStamina(), SequenceData::cMaxStamina) << "a fresh run";
        ASSERT_TRUE(stepUntil([&] { return loaded("Stage0001"); }));
    }
}

// A stage manager that never turns up: an error after five seconds, and the
// ball stays home.
TEST_F(HomeLeavingTest, WithoutAStageManagerTheLeavingEndsAsARefusal) {
    engine.library().addScene(StageManager::cSceneName, {engine::ObjectSpec{.name = "NoManager", .components = {}, .children = {}, .templateName = {}, .overrides = {}}});
    HomeStage& home = enterHome();
    home.enterNextAdventure(*ball(), 1);
    tapChoice(1);
    const std::int64_t answered = frameOf("[HomeStage] answer 1");
    const std::int64_t refused = frameOf("[World] no _StageManager after loading the scene StageManager");
    ASSERT_NE(refused, -1);
    EXPECT_NEAR(double(refused - answered), 5.0 * 60.0, 2.0);
    expectBackAtTheCentre(home);
}

}  // namespace
}  // namespace tw
