/*
 * Checks the pure calculations behind a shot, from launch speed, elevation and spin through gauge
 * and aim to braking and damped bounces. The functions get plain values and need no scene, so each
 * test compares results with numbers worked out beforehand. The one side effect examined is the
 * warning logged for a record with values out of range.
 */
#include "ball/shot_math.h"

#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Casts raw integers, so a test can build records with an angle or size that no enumerator has.
CharaRecord record(int power, int angle, int size) {
    CharaRecord r;
    r.power = power;
    r.angle = static_cast<ShotAngle>(angle);
    r.size = static_cast<BallSize>(size);
    return r;
}

TEST(ShotMath, LaunchPowerElevationAndSpinByRecordClampingBrokenIndices) {
    struct Case {
        int power, angle, size;
        float speed, elevation, torque;
        bool warns;
    };
    // Power 0 gives the same 12.04 as power 1, and size -1 the same torque as size 0: bad values
    // are pulled to the nearest valid one and logged. The valid rows must stay silent.
    for (const Case& c : {Case{1, 2, 0, 12.04f, 45.0f, 20.0f, false}, Case{20, 0, 2, 28.29f, 0.1f, 10.0f, false},
                          Case{3, 1, 1, 20.0f, 15.0f, 18.0f, false}, Case{0, 2, 0, 12.04f, 45.0f, 20.0f, true},
                          Case{25, 7, -1, 19.68f, 60.0f, 20.0f, true}}) {
        SCOPED_TRACE(testing::Message() << c.power << "/" << c.angle << "/" << c.size);
        engine::LogCapture log;
        const CharaRecord r = record(c.power, c.angle, c.size);
        EXPECT_NEAR(ShotMath::getPower(r), c.speed, 0.01f);
        EXPECT_FLOAT_EQ(ShotMath::shotElevation(r), c.elevation);
        EXPECT_FLOAT_EQ(ShotMath::launchTorque(r), c.torque);
        EXPECT_EQ(log.contains("[Rumblet] record"), c.warns);
    }
}

TEST(ShotMath, TheLaunchLeavesAlongTheYawRaisedByTheElevation) {
    // At 45 degrees the force splits evenly: 10 * sin 45 = 7.0711 upwards and as much along +z,
    // which is forward at yaw 0.
    const engine::Vector3 v = ShotMath::launchForce(10.0f, 45.0f);
    EXPECT_NEAR(v.x, 0.0f, 1e-5f);
    EXPECT_NEAR(v.y, 7.0711f, 1e-3f);
    EXPECT_NEAR(v.z, 7.0711f, 1e-3f);
}

TEST(ShotMath, TheGaugeRisesForASecondHoldsAtOneThenFalls) {
    struct Case {
        float t, gauge, cycle;
    };
    // A full cycle takes two seconds, so 2.5 s wraps to 0.25 and reads like 0.5 s. The rise is
    // curved: halfway up in time the gauge shows 0.26, and the fall mirrors it at 1.5 s.
    for (const Case& c : {Case{0.0f, 0.0f, 0.0f}, Case{0.5f, 0.26f, 0.25f}, Case{0.95f, 0.9386f, 0.475f},
                          Case{1.0f, 1.0f, 0.5f}, Case{1.5f, 0.26f, 0.75f}, Case{2.5f, 0.26f, 0.25f}}) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(ShotMath::chargeGauge(c.t), c.gauge, 1e-4f);
        EXPECT_NEAR(ShotMath::gaugeCycle(c.t), c.cycle, 1e-5f);
    }
}

TEST(ShotMath, AimYawOfBothStyles) {
    // Point style: the shot points from the touched point towards the ball.
    EXPECT_NEAR(ShotMath::pointStyleYaw({0, 0, 1}), 0.0f, 1e-4f);
    EXPECT_NEAR(ShotMath::pointStyleYaw({1, 0, 0}), 90.0f, 1e-4f);
    // Pull style: straight down gives the camera's yaw, sideways a quarter turn.
    struct Case {
        engine::Vector2 pull;
        float yaw;
    };
    // The pull's direction is added to the camera's yaw of -45: a pull to the right adds 90 and
    // gives 45, one to the left takes 90 away and gives -135, and straight up turns it by 180 to
    // 135.
    for (const Case& c : {Case{{0, 200}, -45.0f}, Case{{-300, 0}, -135.0f}, Case{{300, 0}, 45.0f},
                          Case{{0, -200}, 135.0f}}) {
        SCOPED_TRACE(testing::Message() << c.pull.x << "," << c.pull.y);
        EXPECT_NEAR(ShotMath::pullStyleYaw(c.pull, -45.0f), c.yaw, 1e-3f);
    }
}

TEST(ShotMath, TheBrakeGrowsAsTheBallSlows) {
    EXPECT_FLOAT_EQ(ShotMath::brakeFactor(5.0f, 5.0f, 0.94f), 1.0f);
    EXPECT_FLOAT_EQ(ShotMath::brakeFactor(0.0f, 5.0f, 0.94f), 0.94f);
    // The factor runs linearly from the given minimum at rest to 1 at the limit speed: 0.94 + 0.06
    // * 2.5 / 5 = 0.97.
    EXPECT_NEAR(ShotMath::brakeFactor(2.5f, 5.0f, 0.94f), 0.97f, 1e-6f);
    EXPECT_FLOAT_EQ(ShotMath::brakeFactor(8.0f, 10.0f, 0.8f), 0.96f);
}

TEST(ShotMath, ALessBounceSurfaceDampsWhicheverWayItsNormalFaces) {
    for (const engine::Vector3 n : {engine::Vector3(0, 1, 0), engine::Vector3(0, -1, 0), engine::Vector3(0, -2, 0)}) {
        EXPECT_EQ(ShotMath::lessBounceScale(n), engine::Vector3(1.0f, 0.5f, 1.0f));
    }
    // The normal is first brought to length 1, then each axis loses half of its absolute share: 1
    // - 0.5 * 0.7071 = 0.6464 on x and z, while y is untouched.
    const engine::Vector3 s = ShotMath::lessBounceScale({-1, 0, 1});
    EXPECT_NEAR(s.x, 1.0f - 0.3536f, 1e-4f);
    EXPECT_NEAR(s.z, 1.0f - 0.3536f, 1e-4f);
    EXPECT_FLOAT_EQ(s.y, 1.0f);
}

}  // namespace
}  // namespace tw
