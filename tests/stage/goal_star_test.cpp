/*
 * Steps a toy scene in 1/60 s frames to check the star's spin, its rise and what follows when the
 * ball reaches it. raiseUp starts spin and rise together, and each then runs out after its own
 * time. Some tests change the engine's time scale, which is shared state, so the fixture puts it
 * back.
 */
#include "stage/goal_star.h"

#include "engine/base/time.h"
#include "engine/scene/transform.h"
#include "stage/sequence_data.h"
#include "tests/toys/toy_scene.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

class GoalStarTest : public testing::ToySceneTest {
protected:
    GoalStarTest() { step(); }
    // The scale outlives the fixture, so a test that left it at 0 or 6 would change the frames of
    // the next one.
    ~GoalStarTest() override { engine::Time::setTimeScale(1.0f); }

    GoalStar& star = place<GoalStar>("GoalStar", engine::Vector3(0.0f, 1.0f, 10.0f));
    engine::Transform& at = star.transform();
};

TEST_F(GoalStarTest, TheSpinJumpsToTwentyAndFallsBackToTwoAfterOnePointEightSeconds) {
    EXPECT_FLOAT_EQ(star.getSpinSpeed(), GoalStar::cSpinSpeed);
    star.raiseUp();
    EXPECT_FLOAT_EQ(star.getSpinSpeed(), 20.0f);
    // 100 frames are about 1.67 s, still short of 1.8 s; with the nine below it is 109 frames,
    // about 1.82 s.
    step(100);
    EXPECT_GT(star.getSpinSpeed(), GoalStar::cSpinSpeed);
    step(9);  // 1.8 s of 1/60 s frames, and one frame's rounding
    EXPECT_FLOAT_EQ(star.getSpinSpeed(), GoalStar::cSpinSpeed);
}

TEST_F(GoalStarTest, TheRiseClosesInOnThreeUnitsUpAndStopsAfterThreeSeconds) {
    star.raiseUp();
    step(60 * 3 + 2);
    const engine::Vector3 reached = at.position();
    EXPECT_NEAR(reached.y, 4.0f, 1e-3f);
    step(30);
    EXPECT_EQ(at.position(), reached);
}

TEST_F(GoalStarTest, AFrameOfATenthOfASecondLandsOnTheTarget) {
    engine::Time::setTimeScale(6.0f);  // 1/60 s frames of 0.1 s
    // A frame at the new scale passes before the raise. None follows it, so the move from y 1 to y
    // 4 has to happen inside raiseUp itself.
    step();
    star.raiseUp();
    EXPECT_EQ(at.position(), engine::Vector3(0.0f, 4.0f, 10.0f));
}

TEST_F(GoalStarTest, AtTimeScaleZeroItTurnsWithoutRising) {
    engine::Time::setTimeScale(0.0f);
    step();
    star.raiseUp();
    const engine::Quaternion before = at.rotation();
    // With no time passing the 1.8 s do not run down, so the spin stays at 20, while the turning
    // goes on frame by frame.
    step(10);
    EXPECT_EQ(at.position(), engine::Vector3(0.0f, 1.0f, 10.0f));
    EXPECT_FLOAT_EQ(star.getSpinSpeed(), 20.0f);
    EXPECT_GT(engine::angleBetween(before, at.rotation()), 100.0f);
}

TEST_F(GoalStarTest, ASecondRaiseDuringARiseMovesTheStarInTheSameFramesTowardsAHigherTarget) {
    star.raiseUp();
    step(30);
    const float afterOne = at.position().y;
    star.raiseUp();
    EXPECT_FLOAT_EQ(star.getSpinSpeed(), 20.0f);
    step(60 * 4);
    EXPECT_GT(at.position().y, afterOne + 2.5f);
}

TEST_F(GoalStarTest, TheShotBallReachingTheStarRaisesItGivesItsDropAndClears) {
    star.IsStarDrop = true;
    ball->setPos(at.position());
    step(3);
    EXPECT_GT(at.position().y, 1.0f);
    EXPECT_EQ(played("Star"), 1);
    EXPECT_EQ(SequenceData::GetInstance().getStardrop(), 1);
    EXPECT_EQ(ball->getCharaState(), CharaState::Freeze);
}

}  // namespace
}  // namespace tw
