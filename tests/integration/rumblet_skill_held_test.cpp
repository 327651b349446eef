/*
 * Tests the skills that act over time, either while the finger is held or until the ball lands.
 * Most tests put the ball in the air with flying(), touch with tap(), step the engine and then
 * read the body, the markers or the skill's state. The skills differ in how they end: after a
 * release some are ready for another touch and some are done, while a landing, a change of state
 * or the loss of the ball can end them too. Expected velocities are given in the shot's frame and
 * turned by getShootRotate().
 */
#include "ball/ball_text.h"
#include "engine/base/vector_math.h"
#include "tests/integration/skill_fixture.h"

#include <cmath>
#include <numbers>

namespace tw::testing {
namespace {

using HeldSkillTest = SkillTest;

constexpr float cDegree = std::numbers::pi_v<float> / 180.0f;

void expectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(engine::distance(actual, expected), 0.0f, tolerance) << shownVector(actual);
}

TEST_F(HeldSkillTest, AGlideSinksAlongItsSlopeResumesAfterARetouchAndEndsForGoodOnLanding) {
    Rumblet& b = flying(SkillID::Glide, 1, engine::Vector3(0, 0, 10), 3.0f);
    tap();
    EXPECT_FALSE(markers().getWing().visible);  // the touch itself does nothing
    step();
    EXPECT_TRUE(b.isSkillActive());
    EXPECT_TRUE(markers().getWing().visible);
    EXPECT_FLOAT_EQ(markers().getWing().size, b.getRadius());
    EXPECT_TRUE(played("Glide"));
    const engine::Vector3 v = b.getBody()->velocity();
    // Only the ratio is checked, so the forward speed stays free. The tangent of 18 degrees is
    // about 0.325: for 10 units forward the ball sinks about 3.25.
    EXPECT_NEAR(v.y / v.z, -std::tan(18.0f * cDegree), 1e-4f);
    EXPECT_NEAR(v.x, 0.0f, 1e-4f);

    release();
    // A release in the air makes the skill ready again rather than done, which is what lets the
    // next touch open the wing a second time.
    EXPECT_TRUE(b.isSkillReady());
    EXPECT_FALSE(markers().getWing().visible);
    tap();
    step();
    EXPECT_TRUE(b.isSkillActive());
    EXPECT_TRUE(markers().getWing().visible);

    ASSERT_TRUE(stepUntil([&] { return b.isSkillDone(); }, 300));
    EXPECT_FALSE(markers().getWing().visible);
    EXPECT_LT(b.getPos().y, 1.0f);
    // Read after the landing, so that the touch below would show up as one more use if it still
    // started the skill.
    const int uses = progress().getSkillNum();
    release();
    tap();
    step();
    EXPECT_TRUE(b.isSkillDone());
    EXPECT_EQ(progress().getSkillNum(), uses);
}

TEST_F(HeldSkillTest, ADiveReleasedPushesStraightDownWithoutSpin) {
    Rumblet& b = flying(SkillID::Dive, 2, engine::Vector3(0, 0, 10), 8.0f);
    tap();
    step(3);
    ASSERT_TRUE(b.isSkillActive());
    release();
    EXPECT_TRUE(b.isSkillDone());
    EXPECT_FALSE(markers().getWing().visible);
    // The release first holds the body still; the push down comes some steps later, so the
    // velocity can only be checked once the body is free again.
    EXPECT_TRUE(b.getBody()->isKinematic());
    ASSERT_TRUE(stepUntil([&] { return !b.getBody()->isKinematic(); }, 40));
    expectNear(b.getBody()->velocity(), engine::Vector3(0, -14, 0));
    EXPECT_EQ(b.getBody()->angularVelocity(), engine::Vector3(0.0f));
}

TEST_F(HeldSkillTest, AParachuteFallsSlowlyAndDriftsWithTheDragInTheCamerasFrame) {
    Rumblet& b = flying(SkillID::Parachute, 2, engine::Vector3(0, 0, 5), 10.0f);
    tap();
    step();  // held still: no steer, and no lean about a zero axis
    ASSERT_TRUE(b.isSkillActive());
    const engine::Quaternion heading = b.getShootRotate();
    // In the shot's frame the fall is 2 down and 2.1 forward, in place of the speed of 5 the ball
    // was sent off with.
    expectNear(b.getBody()->velocity(), engine::rotate(heading, engine::Vector3(0, -2, 2.1f)));
    EXPECT_FALSE(std::isnan(b.getRot().x));
    EXPECT_TRUE(markers().getParachute().visible);

    finger.moveTo(Finger::cPress + engine::Vector2(100.0f, 0.0f));
    step();
    // 100 pixels right, in reference units, a hundredth of it.
    const float drag = 100.0f * 640.0f / 1080.0f * 0.01f;
    // The drift follows the camera's yaw, not the shot's heading, so it is turned separately and
    // then added to the same steady fall.
    const engine::Vector3 drift =
        engine::rotate(yaw(b.getCamera()->getRotateTarget()), engine::Vector3(drag, 0.0f, 0.0f));
    expectNear(b.getBody()->velocity(), engine::rotate(heading, engine::Vector3(0, -2, 2.1f)) + drift);
    EXPECT_EQ(markers().getParachute().position, b.getPos());

    release();
    EXPECT_FALSE(markers().getParachute().visible);
    EXPECT_TRUE(b.isSkillReady());
}

TEST_F(HeldSkillTest, ABrakeSlowsTheBallOnTheGroundOnly) {
    Rumblet& b = flying(SkillID::Brake, 1, engine::Vector3(8, 0, 0), 0.5f);
    stepSeconds(0.3f);  // past the launch grace, so the ground is felt
    b.getBody()->setVelocity(engine::Vector3(8, 1, 6));
    EXPECT_FALSE(b.updateSkill(false, true));
    // The level part is halved, 8 to 4 and 6 to 3, while the upward speed of 1 is kept.
    EXPECT_EQ(b.getBody()->velocity(), engine::Vector3(4, 1, 3));
    EXPECT_TRUE(b.isSkillActive());

    b.setPos(engine::Vector3(0, 10, 0));
    // The step after the move lets the ball notice that it has left the ground; the same call then
    // leaves the velocity untouched.
    step();
    b.getBody()->setVelocity(engine::Vector3(8, 1, 6));
    b.updateSkill(false, true);
    EXPECT_EQ(b.getBody()->velocity(), engine::Vector3(8, 1, 6));
}

TEST_F(HeldSkillTest, AShrinkEasesTowardItsInnerScaleAndSnapsBackWhenTheSkillEnds) {
    Rumblet& b = flying(SkillID::Shrink, 1, engine::Vector3(0, 0, 2), 20.0f, BallSize::Big);
    tap();
    stepSeconds(1.0f);
    // A big ball eases down to 0.5 / 0.9, about 0.556 of its normal scale, and has got there
    // within a second.
    EXPECT_NEAR(b.transform().localScale().x, 0.5f / 0.9f, 1e-3f);
    EXPECT_TRUE(b.isSkillActive());
    EXPECT_TRUE(played("Down"));
    release();
    EXPECT_TRUE(played("Raise"));
    // The ball already grows in the release itself, with no step in between.
    EXPECT_GT(b.transform().localScale().x, 0.5f / 0.9f);
    tap();
    stepSeconds(0.5f);
    // Ended halfway through shrinking, the scale must return to exactly 1 at once, as no later
    // step would ease it back.
    b.endSkill();  // what a toy's binding does
    EXPECT_EQ(b.transform().localScale(), engine::Vector3(1.0f));
    EXPECT_TRUE(b.isSkillDone());
}

TEST_F(HeldSkillTest, SpeedingUpLastsWhileHeldAndEndsWhenTheShotOrTheBallGoes) {
    enum class End { Release, ShotEnds, BallGoes, BallHidden };
    for (const End end : {End::Release, End::ShotEnds, End::BallGoes, End::BallHidden}) {
        SCOPED_TRACE(static_cast<int>(end));
        Rumblet& b = flying(SkillID::Speedup, 3, engine::Vector3(0, 0, 2), 20.0f);
        tap();
        step();
        // The time scale is shared by the whole engine, so each of the four endings has to put it
        // back to 1.
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.5f);
        switch (end) {
            case End::Release: release(); break;
            case End::ShotEnds: b.setCharaState(CharaState::Idle); break;
            // The step after destroy() lets the removal take effect before the time scale is read;
            // the ball must not be used after it.
            case End::BallGoes: b.destroy(); step(); break;
            case End::BallHidden: b.sceneObject().setActive(false); break;
        }
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

TEST_F(HeldSkillTest, SpinsActEveryFrameUntilTheBallLands) {
    struct Case {
        SkillID skill;
        int level;
        BallSize size;
        engine::Vector3 axis;  // in the shot frame
        float speed;
    };
    // Opposite spins share an axis and differ in sign: topspin and backspin turn about the shot's
    // x axis, left and right spin about its z axis.
    for (const Case& c : {Case{SkillID::Topspin, 1, BallSize::Small, {1, 0, 0}, 60},
                          Case{SkillID::Backspin, 2, BallSize::Medium, {1, 0, 0}, -54},
                          Case{SkillID::LeftSpin, 3, BallSize::Big, {0, 0, 1}, 40},
                          Case{SkillID::RightSpin, 1, BallSize::Small, {0, 0, 1}, -40}}) {
        SCOPED_TRACE(enumName(c.skill));
        Rumblet& b = flying(c.skill, c.level, engine::Vector3(0, 0, 4), 2.0f, c.size);
        // No tap comes before this step, so these spins start without a touch.
        step();
        expectNear(b.getBody()->angularVelocity(), engine::rotate(b.getShootRotate(), c.axis) * c.speed);
        EXPECT_FALSE(b.isSkillDone());
        ASSERT_TRUE(stepUntil([&] { return b.isSkillDone(); }, 120));
        EXPECT_LT(b.getPos().y, 1.5f);
    }
}

TEST_F(HeldSkillTest, AHopPushesOnceThenSpinsTheBallUntilItLands) {
    Rumblet& b = flying(SkillID::Hopspin, 1, engine::Vector3(0, 0, 4), 6.0f);
    tap();
    ASSERT_TRUE(stepUntil([&] { return b.isSkillActive(); }, 60));
    release();
    // A second touch in the air neither ends the skill nor holds the body, so the spin of 40 set
    // by the first one goes on until the landing.
    tap();
    EXPECT_TRUE(b.isSkillActive());
    EXPECT_FALSE(b.getBody()->isKinematic());
    expectNear(b.getBody()->angularVelocity(), engine::rotate(b.getShootRotate(), engine::Vector3(1, 0, 0)) * 40.0f);
    ASSERT_TRUE(stepUntil([&] { return b.isSkillDone(); }, 240));
}

}  // namespace
}  // namespace tw::testing
