/*
 * Lets real engine steps decide when a rolling ball comes to rest, is lost or runs out of stamina.
 * Most tests push the ball with roll() and then step until its state changes, with a limit on the
 * steps so that a ball that never stops fails the test instead of hanging it.
 */
#include "tests/integration/rumblet_fixture.h"

namespace tw::testing {
namespace {

TEST_F(RumbletPlayTest, OnFlatGroundARollBrakesAndRestsButNotInItsFirstFifthOfASecond) {
    Rumblet& b = ready();
    roll(b, {3.0f, 0.0f, 0.0f});
    step(10);
    EXPECT_TRUE(b.isCharaState(CharaState::Shoot));
    EXPECT_GT(engine::length(b.getBody()->velocity()), 0.0f);  // the push was kept
    ASSERT_TRUE(stepUntil([&] { return b.isCharaState(CharaState::Idle); }, 300));
    EXPECT_TRUE(b.getBody()->isKinematic());
    EXPECT_EQ(b.getLastPos(), b.getPos());
    EXPECT_TRUE(log.contains("[Rumblet] rest at"));
}

TEST_F(RumbletPlayTest, WhileAGimmickMovesTheBallIsNeverStoppedBySpeed) {
    Rumblet& b = ready();
    world()->setMovingGimmick(3.0f);
    roll(b, {0.1f, 0.0f, 0.0f});
    // At 0.1 the ball is slow enough to be stopped at once, but the 2.5 seconds run here end
    // inside the 3 seconds given to the gimmick.
    stepSeconds(2.5f);
    EXPECT_TRUE(b.isCharaState(CharaState::Shoot));
}

TEST_F(RumbletPlayTest, SlowOnASlopeTheBallRestsByTheTimerNotTheBrake) {
    Rumblet& b = ready();
    engine::SceneObject& slope = box("Slope", "", 9, b.getPos() + engine::Vector3(0, -0.5f, 20), {6, 0.5f, 6});
    slope.transform().setRotation(engine::angleAxis(4.0f, engine::Vector3(1, 0, 0)));  // steeper than flat
    step(2);
    // The box is 0.5 thick, so its top lies about 0.25 above its centre and the ball starts about
    // 0.5 above that.
    b.setPos(slope.transform().position() + engine::Vector3(0, 0.75f, 0));
    b.fixRigidBody();
    world()->setMovingGimmick(0.3f);  // past the launch grace before the timer may run
    roll(b, {0, 0, -0.5f});  // uphill: slow for a while before it rolls back down
    stepSeconds(1.5f);
    EXPECT_TRUE(b.isCharaState(CharaState::Shoot));  // not braked to a stop
    ASSERT_TRUE(stepUntil([&] { return b.isCharaState(CharaState::Idle); }, 120));
}

TEST_F(RumbletPlayTest, BelowTheWorldTheBallIsLostAndPutBackWhereItLastRested) {
    Rumblet& b = ready();
    const engine::Vector3 rest = b.getLastPos();
    b.setPos({0.0f, -250.0f, 0.0f});
    roll(b, {0.0f, -1.0f, 0.0f});
    ASSERT_TRUE(stepUntil([&] { return b.isCharaState(CharaState::Hell); }, 60));
    // Read while the ball is still lost, which shows that the miss is counted at the loss and not
    // when the ball is put back.
    const int misses = progress().getMissNum();
    stepSeconds(1.9f);
    EXPECT_TRUE(b.isCharaState(CharaState::Hell));
    ASSERT_TRUE(stepUntil([&] { return b.isCharaState(CharaState::Idle); }, 30));
    EXPECT_EQ(b.getPos(), rest);
    EXPECT_EQ(misses, 1);
}

TEST_F(RumbletPlayTest, OutOfStaminaTheRescueIsOfferedOnceAndADeclineEndsTheRun) {
    Rumblet& b = ready();
    progress().setStamina(0);
    b.standup();
    EXPECT_TRUE(b.isCharaState(CharaState::Freeze));
    EXPECT_TRUE(b.isHowHelpActive());
    // The offer itself marks the help as used, before the player has answered.
    EXPECT_TRUE(progress().isHowHelpUsed());
    // The back key declines, in a frame the question polls.
    dismiss();
    dismiss();
    ASSERT_TRUE(stepUntil([&] { return log.contains("[World] game over on stage 12, out of stamina"); }, 60));
    EXPECT_TRUE(log.contains("[Rumblet] rescue declined"));
}

}  // namespace
}  // namespace tw::testing
