#pragma once

#include "ball/chara_record.h"
#include "engine/base/math_types.h"

#include <array>

namespace tw {

// The numbers of a shot as plain functions: launch power by record, the
// charge gauge, the aim yaw of both styles, the ground brake and the damping
// of a surface that bounces less.
namespace ShotMath {

constexpr float cPushPower = 20.0f;
// Power factor by record power 1..20.
constexpr std::array<float, 20> cLevelPowerTable{0.7f,  0.8f,   1.0f,   1.1f,   1.15f, 1.16f,  1.17f,
                                                 1.18f, 1.19f,  1.2f,   1.203f, 1.206f, 1.208f, 1.21f,
                                                 1.212f, 1.214f, 1.216f, 1.218f, 1.22f,  1.23f};
constexpr std::array<float, 4> cShotAngleTable{0.1f, 15.0f, 45.0f, 60.0f};  // degrees by ShotAngle
constexpr std::array<float, 4> cAnglePowerTable{1.15f, 1.0f, 0.86f, 0.8f};  // by ShotAngle
constexpr std::array<float, 3> cSizeTorqueTable{20.0f, 18.0f, 10.0f};      // by BallSize

// A record's table indices, each clamped into its table with a warning
// naming the field, so a corrupt record still shoots.
struct ShotIndex {
    int power = 0;  // 0-based
    int angle = 0;
    int size = 0;
};
ShotIndex shotIndex(const CharaRecord& record);

// Launch speed at full charge.
float getPower(const CharaRecord& record);
float shotElevation(const CharaRecord& record);  // degrees
float launchTorque(const CharaRecord& record);
// The launch push in the shot's yaw frame: speed along +z raised by the
// elevation.
engine::Vector3 launchForce(float speed, float elevationDegrees);

// The gauge cycle u in [0, 1) of a charge held for t seconds (2 s a cycle)
// and the gauge it shows.
float gaugeCycle(float t);
float chargeGauge(float t);

// Yaw (degrees) that shoots from a touched plane point towards the ball;
// v = ball − point, flat.
float pointStyleYaw(engine::Vector3 v);
// The pull's own angle a: 0 pulling right, degrees in −180..180.
float pullAngle(engine::Vector2 v);
// Yaw (degrees) of a pull v (pixels, from the touch back to its start)
// under a camera yaw.
float pullStyleYaw(engine::Vector2 v, float cameraYaw);

// The ground brake's velocity factor at a speed: 1 at brakeSpeed, the rate
// at standstill.
float brakeFactor(float speed, float brakeSpeed, float brakeRate);

// Componentwise velocity scale of a "LessBounce" contact with normal n.
// Takes |n| so a normal pointing either way damps, never speeds up.
engine::Vector3 lessBounceScale(engine::Vector3 normal);

}  // namespace ShotMath
}  // namespace tw
