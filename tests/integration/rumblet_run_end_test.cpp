/*
 * Checks what follows when a run can't simply go on: coming to rest without stamina, reaching a
 * goal, or being lost in the home hub. Stamina is set first and then standup(), gameClear() or
 * startHell() is called directly, so most results can be read at once without stepping the engine.
 */
#include "home/home_stage.h"
#include "tests/integration/rumblet_fixture.h"

namespace tw::testing {
namespace {

using RumbletRunEndTest = RumbletPlayTest;

TEST_F(RumbletRunEndTest, ComingToRestGoesOnWhileStaminaLastsOutsideTheHomeHub) {
    struct Case {
        int stamina;
        bool home;
        CharaState state;
    };
    // Outside the hub 1 fruit is enough to go on and 0 freezes the ball. In the hub neither 0 nor
    // -1 matters. The body is held still in all four cases.
    for (const Case& c : {Case{1, false, CharaState::Idle}, Case{0, false, CharaState::Freeze},
                          Case{0, true, CharaState::Idle}, Case{-1, true, CharaState::Idle}}) {
        SCOPED_TRACE(::testing::Message() << c.stamina << (c.home ? " home" : ""));
        Rumblet& b = ready();
        if (c.home) b.setHomeStage();
        progress().setStamina(c.stamina);
        roll(b, {0.5f, 0, 0});
        b.standup();
        EXPECT_EQ(b.getCharaState(), c.state);
        EXPECT_TRUE(b.getBody()->isKinematic());
    }
}

TEST_F(RumbletRunEndTest, AGoalOnTheLastFruitClearsWithoutARescueOffer) {
    Rumblet& b = ready();
    progress().setStamina(0);
    roll(b, {1, 0, 0});
    b.gameClear(13);
    // The goal raises stamina from 0 to 1, so the ball doesn't count as having run out.
    EXPECT_EQ(progress().getStamina(), 1);
    EXPECT_TRUE(b.isCharaState(CharaState::Freeze));
    EXPECT_FALSE(b.isHowHelpActive());
    EXPECT_TRUE(log.contains("[World] stage 12 cleared"));
}

TEST_F(RumbletRunEndTest, AGoalThatLeadsHomeEndsTheRunWithoutTheHungryPanel) {
    Rumblet& b = ready();
    b.gameClear(World::cHomeStage);
    step();
    EXPECT_TRUE(log.contains("[World] game over on stage 12"));
    // The text checked above is also the start of the out-of-stamina message, so this check is
    // needed to tell the two endings apart.
    EXPECT_FALSE(log.contains("out of stamina"));
    EXPECT_FALSE(b.isHowHelpActive());
    // The close-up turns the ball towards yaw 135, its pitch easing to 10.
    stepSeconds(5.0f);
    const engine::Vector3 euler = engine::eulerAngles(b.getRot());
    EXPECT_NEAR(euler.y, 135.0f, 0.5f);
    EXPECT_NEAR(euler.x, 10.0f, 0.5f);
}

TEST_F(RumbletRunEndTest, OutOfStaminaOnATutorialStageTheBallGetsOneAppleAndGoesOn) {
    // Loads the tutorial stage and waits for the ball itself, because ready() would load the ball
    // demo instead.
    load(stage(1003));
    ASSERT_TRUE(stepUntil([&] { return ball() && ball()->isCharaState(CharaState::Idle); }));
    Rumblet& b = *ball();
    progress().setStamina(0);
    b.standup();
    EXPECT_TRUE(b.isCharaState(CharaState::Idle));
    EXPECT_EQ(progress().getStamina(), 1);
    EXPECT_FALSE(b.isHowHelpActive());
    EXPECT_TRUE(log.contains("[Rumblet] out of stamina on a tutorial stage: one apple"));
}

TEST_F(RumbletRunEndTest, ASecondRunOutInOneRunIsNotOfferedTheRescue) {
    Rumblet& b = ready();
    // With the help already marked as used, standup() ends the run at once and no question is
    // polled.
    progress().setUsedHowHelp(true);
    progress().setStamina(0);
    b.standup();
    EXPECT_FALSE(b.isHowHelpActive());
    EXPECT_TRUE(log.contains("[World] game over on stage 12, out of stamina"));
}

TEST_F(RumbletRunEndTest, AMissInTheHomeHubRespawnsByWhereTheBallLastRested) {
    struct Case {
        float lastZ;
        engine::Vector3 respawn;
    };
    // The limit is a last z of 22, which still belongs to the first respawn point; 22.01 already
    // gives the other one.
    for (const Case& c : {Case{22.0f, {0, 0.5f, 0}}, Case{22.01f, {25, -0.5f, 41}}}) {
        SCOPED_TRACE(c.lastZ);
        progress().setProgress(hintProgressBit(HintType::Tutorial_Home));
        HomeStage::mNoticeShownOnce = true;  // the news board would hold the ball
        load("HomeStage");
        ASSERT_TRUE(stepUntil([&] { return ball() && ball()->isCharaState(CharaState::Idle); }));
        Rumblet& b = *ball();
        ASSERT_TRUE(b.isInHomeStage());
        b.setLastPositionDirect({5, 0.5f, c.lastZ});
        b.startHell();
        // Long enough for the wait after a loss, which is still running at 1.9 seconds and over
        // shortly after.
        stepSeconds(2.1f);
        EXPECT_EQ(b.getPos(), c.respawn);
        EXPECT_TRUE(b.isCharaState(CharaState::Idle));
    }
}

}  // namespace
}  // namespace tw::testing
