/*
 * Plays the two authored boss stages through the running game until the run is over, then follows
 * what comes after. A test loads a stage with the known hints marked as seen, forces the win by
 * placing the ball by hand, closes the score window and reads the hint behind it. The steps depend
 * on that order, since the hint is expected only once the score has gone. What the bosses and
 * windows did is mostly read back from the captured log, which keeps its lines until it is
 * cleared.
 */
#include "ball/rumblet.h"
#include "engine/render/mesh_renderer.h"
#include "stage/goal_star.h"
#include "tests/bosses/boss_stage_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

// The authored boss stages from their bundle folders, played to the run's
// end: the game score, then the boss's hint on the way home.
class BossRunEndTest : public testing::BossStageTest {
protected:
    void playSeen(const char* scene) {
        play(scene);
        // Home seen, so its own hint never joins in.
        progress().mProgress |= hintProgressBit(HintType::Tutorial_Home) | hintProgressBit(HintType::Boss_Hawk);
    }
    UIManagerWindow& window() { return *world()->getUIWindow(); }
    void dismissScore() {
        ASSERT_TRUE(stepUntil([&] { return window().isMiniActive(); }));
        // The condition itself presses back, so the press is repeated at each poll and no single
        // press has to land at the right moment of the window's opening.
        ASSERT_TRUE(stepUntil([&] {
            pressBack();
            return !window().isMiniActive();
        }));
        // One more frame lets whatever follows the score begin; callers check isInHint() straight
        // after this returns.
        step();
    }
    // The hawk beaten on its perch: the intro's tap, a shot past the
    // retreat limit, the ball at the perch.
    void beatTheHawk() {
        ASSERT_TRUE(stepUntil([&] { return log.contains("[BossHawk] holds the ball"); }));
        script("down 70 0 540 1500\nup 72 0");
        ASSERT_TRUE(stepUntil([&] { return log.contains("[BossHawk] releases the ball"); }));
        world()->setMovingGimmick(1000.0f);
        // The two places need a frame each, because the boss has to see the first one before the
        // ball turns up at the perch.
        for (const engine::Vector3 at : {engine::Vector3(0.0f, 0.5f, -34.0f), engine::Vector3(30.0f, 17.0f, -39.0f)}) {
            Rumblet& pip = *world()->getRumblet();
            pip.fixRigidBody();
            pip.setPos(at);
            pip.setCharaState(CharaState::Shoot);
            step();
        }
        ASSERT_TRUE(log.contains("[BossHawk] beaten"));
    }
    bool finishedShown() {
        // A missing "Finished" object counts as not shown, the same as one that is switched off.
        const engine::Transform* finished = world()->getUI2D()->transform().find("Finished");
        return finished && finished->sceneObject().activeSelf();
    }
};

TEST_F(BossRunEndTest, StageSeventyFiveEndsWithTheScoreThenTheDefeatHintWhoseCameraGoesWithTheHawk) {
    for (const bool hawkGone : {false, true}) {
        SCOPED_TRACE(hawkGone ? "after the fly-off" : "during the fly-off");
        // The previous round ends with this bit set by reading the hint, so it is cleared to make
        // the hint due again.
        progress().mProgress &= ~hintProgressBit(HintType::Boss_Hawk_Defeat);
        playSeen("Stage0075");
        beatTheHawk();
        engine::SceneObject* hawk = root("BossHawk");
        if (hawkGone) {
            ASSERT_TRUE(stepUntil([&] { return !hawk->activeSelf(); }, 900)) << "the fly-off switches it off";
        }
        dismissScore();
        ASSERT_TRUE(world()->isInHint());
        EXPECT_EQ(linesWith("[UIManagerHint] hint Boss_Hawk_Defeat shown"), 1);
        // With the hawk still flying off the camera is on and no complaint is logged; once the
        // hawk is off, both results flip.
        EXPECT_EQ(root("EventCamera2")->activeSelf(), !hawkGone);
        EXPECT_EQ(log.contains("[UIManagerHint] no BossHawk"), hawkGone);
        EXPECT_FALSE(finishedShown());
        ASSERT_TRUE(readHint());
        EXPECT_TRUE(log.contains("[UIManagerWindow] message 16002"));
        EXPECT_TRUE(progress().isProgress(hintProgressBit(HintType::Boss_Hawk_Defeat)));
        EXPECT_TRUE(progress().isOwned(RumbletID::Hawk));
        // Old lines would satisfy the next round's waits at once and spoil its count of one shown
        // hint.
        log.clear();
    }
}

TEST_F(BossRunEndTest, StageThreeHundredsGoalHidesTheBallAndShouJoinsAfterTheMeeting) {
    playSeen("Stage0300");
    // The ball may not exist on the first frames, so the pointer is tested before its state.
    ASSERT_TRUE(stepUntil([&] { return world()->getRumblet() && world()->getRumblet()->isCharaState(CharaState::Idle); }));
    Rumblet& pip = *world()->getRumblet();
    pip.fixRigidBody();
    pip.setCharaState(CharaState::Shoot);
    pip.setPos(root("Star")->transform().position());
    ASSERT_TRUE(stepUntil([&] { return log.contains("goal, next stage 9999"); }, 120));
    // The camera and ownership are checked before the score closes, so the later checks prove that
    // the meeting changed them.
    ASSERT_FALSE(root("EventCamera00")->activeSelf());
    ASSERT_FALSE(progress().isOwned(RumbletID::Shou));
    dismissScore();
    ASSERT_TRUE(world()->isInHint());
    EXPECT_TRUE(root("EventCamera00")->activeSelf());
    EXPECT_TRUE(log.contains("[BossShou] event camera on"));
    const engine::MeshRenderer* mesh = world()->getRumblet()->sceneObject().getComponent<engine::MeshRenderer>();
    EXPECT_TRUE(mesh && !mesh->enabled()) << "the ball is hidden for the meeting";
    ASSERT_TRUE(readHint());
    // The talks and the question; its two answers are the question's buttons.
    for (const int message : {16100, 16101, 16102, 16103, 16106, 16107, 16108}) {
        EXPECT_TRUE(log.contains("[UIManagerWindow] message " + std::to_string(message))) << message;
    }
    EXPECT_TRUE(progress().isOwned(RumbletID::Shou));
}

}  // namespace
}  // namespace tw
