/*
 * Follows a shot from its forecast to its launch. The first two tests call readyAndShoot(), wait
 * out the delay and compare the body's motion with values worked out from ShotMath and the same
 * record. The other two set a direction with setShootRotate() and read the predicted path, or the
 * arrows laid along it, without launching. The stamina, shot count, sounds and items that go with
 * a launch are checked on the way.
 */
#include "ball/rumblet_cam.h"
#include "ball/shot_math.h"
#include "engine/base/quaternion_math.h"
#include "screens/ui_manager_ch.h"
#include "tests/integration/rumblet_fixture.h"

#include <cmath>

namespace tw::testing {
namespace {

using RumbletShotTest = RumbletPlayTest;

// A turn about the upward axis. Zero faces +z, so 180 degrees faces -z.
engine::Quaternion yaw(float degrees) { return engine::angleAxis(degrees, engine::Vector3(0, 1, 0)); }

TEST_F(RumbletShotTest, ALaunchWaitsThenLeavesWithItsRecordsSpeedElevationAndSpin) {
    struct Case {
        int power;
        ShotAngle angle;
        BallSize size;
        float charge;
        const char* sound;
        bool shakes;
    };
    // Full charge gives the Maxpower sound and the shake, while 0.97 gives neither, so nearly full
    // is not enough.
    for (const Case& c : {Case{1, ShotAngle::Mid, BallSize::Small, 1.0f, "Maxpower", true},
                          Case{20, ShotAngle::Zero, BallSize::Big, 0.25f, "Charged", false},
                          Case{3, ShotAngle::High, BallSize::Medium, 0.97f, "Charged", false}}) {
        SCOPED_TRACE(c.power);
        Rumblet& b = ready();
        CharaRecord record = b.getRumbletData();
        record.power = c.power;
        record.angle = c.angle;
        record.size = c.size;
        b.setRumbletData(record);
        b.setShootRotate(yaw(30.0f));
        const int stamina = progress().getStamina();
        const int shots = progress().getShotNum();
        b.readyAndShoot(c.charge);
        EXPECT_TRUE(b.isCharaState(CharaState::ShootWaiting));
        // The fruit and the shot are counted as soon as the launch is ordered, while the ball is
        // still waiting to leave.
        EXPECT_EQ(progress().getStamina(), stamina - 1);
        EXPECT_EQ(progress().getShotNum(), shots + 1);
        EXPECT_TRUE(played(c.sound));
        stepSeconds(0.55f);
        EXPECT_TRUE(b.isCharaState(CharaState::ShootWaiting));
        ASSERT_TRUE(stepUntil([&] { return b.isCharaState(CharaState::Shoot); }, 10));
        // Speed grows with the root of the charge: a charge of 0.25 gives 0.5, half the record's
        // power.
        const float speed = std::sqrt(c.charge) * ShotMath::getPower(record);
        const engine::Vector3 expected =
            engine::rotate(yaw(30.0f), ShotMath::launchForce(speed, ShotMath::shotElevation(record)));
        EXPECT_NEAR(engine::distance(b.getBody()->velocity(), expected), 0.0f, 1e-3f);
        // The spin axis is the shot's own sideways axis, so it has to be turned by the same 30
        // degrees as the velocity.
        const engine::Vector3 spin = engine::rotate(yaw(30.0f), engine::Vector3(1, 0, 0)) * ShotMath::launchTorque(record);
        EXPECT_NEAR(engine::distance(b.getBody()->angularVelocity(), spin), 0.0f, 1e-3f);
        EXPECT_TRUE(b.isSkillReady());
        EXPECT_TRUE(played("Shoot0"));
        EXPECT_EQ(b.getCamera()->isShaking(), c.shakes);
        EXPECT_EQ(b.getPrevPos(), b.getLastPos());
    }
}

TEST_F(RumbletShotTest, AStageLaunchTakesTheItemUnderfootAndAHomeLaunchNeither) {
    for (const bool home : {false, true}) {
        SCOPED_TRACE(home);
        Rumblet& b = ready();
        if (home) b.setHomeStage();
        // Held through a Ref, which tests false once the object is destroyed; a plain reference
        // could not be checked safely after the steps below.
        const engine::Ref<engine::SceneObject> candy(&box("Candy", "ItemCandy", 11, b.getPos(), {1, 1, 1}, true));
        const int stamina = progress().getStamina();
        b.readyAndShoot(0.5f);
        ASSERT_TRUE(stepUntil([&] { return b.isCharaState(CharaState::Shoot); }, 60));
        EXPECT_EQ(!candy, !home);
        EXPECT_EQ(progress().getStamina(), home ? stamina : stamina - 1);
    }
}

TEST_F(RumbletShotTest, ThePredictedPathHasAPieceAContactAtAWallAndNeverMoreThanFivePieces) {
    Rumblet& b = ready();
    const engine::Vector3 at = b.getPos();
    b.setShootRotate(yaw(180.0f));  // towards -z: open ground
    b.calcShotPath();
    ASSERT_EQ(b.getShotPath().size(), 1u);
    EXPECT_FLOAT_EQ(b.getShotPath()[0].length, 10.0f);

    CharaRecord record = b.getRumbletData();
    record.angle = ShotAngle::Zero;  // rolls along the ground
    b.setRumbletData(record);
    box("WallA", "", 10, at + engine::Vector3(0, 0.5f, -4), {6, 2, 0.4f});
    b.calcShotPath();
    ASSERT_EQ(b.getShotPath().size(), 2u);
    // The wall is centred 4 units away and 0.4 thick, so its near face lies at 4 - 0.2 = 3.8.
    EXPECT_NEAR(b.getShotPath()[0].hitPoint.z, at.z - 3.8f, 0.01f);
    EXPECT_GT(b.getShotPath()[1].end.z, b.getShotPath()[1].start.z);  // reflected back

    // A corridor: the path bounces to and fro until it stops casting.
    box("WallB", "", 10, at + engine::Vector3(0, 0.5f, 1.0f), {6, 2, 0.4f});
    // The near faces lie at +0.8 and -1.3 from the ball, a gap of 2.1. The path would go on
    // bouncing in it, so the count of five shows the limit at work.
    box("WallC", "", 10, at + engine::Vector3(0, 0.5f, -1.5f), {6, 2, 0.4f});
    b.calcShotPath();
    EXPECT_EQ(b.getShotPath().size(), 5u);
}

TEST_F(RumbletShotTest, TheArrowsLieOnThePredictedPath) {
    Rumblet& b = ready();
    b.setShootRotate(yaw(180.0f));
    b.setCharaState(CharaState::Aim);
    b.updateArrows();
    const UIManagerCH& ch = *world()->getUICH();
    const ShotPathSegment& piece = b.getShotPath()[0];
    for (int i = 0; i < 10; ++i) {  // the ball forecasts with the first ten
        SCOPED_TRACE(i);
        const engine::Vector3 p = ch.getArrow(i).position;
        EXPECT_TRUE(ch.getArrow(i).visible);
        EXPECT_NEAR(p.x, piece.start.x, 1e-3f);
        // The shot faces -z, so z falls along the piece: its start is the upper bound and its end
        // the lower one.
        EXPECT_LE(p.z, piece.start.z + 1e-3f);
        EXPECT_GE(p.z, piece.end.z - 1e-3f);
        EXPECT_GE(p.y, b.getPos().y - 1e-3f);  // on the flight curve, never below the launch
    }
    // The plane belongs to aiming and is hidden as soon as charging starts.
    EXPECT_TRUE(ch.getRumbletPlane() && ch.getRumbletPlane()->activeSelf());
    b.setCharaState(CharaState::Charge);
    EXPECT_FALSE(ch.getRumbletPlane()->activeSelf());
}

}  // namespace
}  // namespace tw::testing
