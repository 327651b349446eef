/*
 * Turns a character record, a charge time or an aim gesture into the numbers of a shot. The record
 * functions go through shotIndex, so their table reads stay in bounds even for a bad record. The
 * rest are stateless formulas on their arguments, with angles taken and returned in degrees.
 */
#include "ball/shot_math.h"

#include "core/game_utility_math.h"
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/scalar_math.h"
#include "engine/base/vector_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace tw::ShotMath {
namespace {

int clampIndex(int value, int low, int high, const char* field) {
    if (value >= low && value <= high) return value;
    const int clamped = std::clamp(value, low, high);
    engine::Log::warning("[Rumblet] record " + std::string(field) + " " + std::to_string(value) + " outside " +
                         std::to_string(low) + ".." + std::to_string(high) + ", read as " + std::to_string(clamped));
    return clamped;
}

}  // namespace

ShotIndex shotIndex(const CharaRecord& record) {
    return {.power = clampIndex(record.power, 1, 20, "power") - 1,
            .angle = clampIndex(static_cast<int>(record.angle), 0, 3, "angle"),
            .size = clampIndex(static_cast<int>(record.size), 0, 2, "size")};
}

float getPower(const CharaRecord& record) {
    const ShotIndex i = shotIndex(record);
    // Power 1 at angle Zero gives 0.7 * 20 * 1.15 = 16.1.
    return cLevelPowerTable[std::size_t(i.power)] * cPushPower * cAnglePowerTable[std::size_t(i.angle)];
}

float shotElevation(const CharaRecord& record) { return cShotAngleTable[std::size_t(shotIndex(record).angle)]; }

float launchTorque(const CharaRecord& record) { return cSizeTorqueTable[std::size_t(shotIndex(record).size)]; }

engine::Vector3 launchForce(float speed, float elevationDegrees) {
    // A positive turn about +x would dip +z, hence the minus: speed 20 at 45 degrees gives about
    // (0, 14.1, 14.1).
    return engine::rotate(engine::angleAxis(-elevationDegrees, engine::Vector3(1, 0, 0)),
                          engine::Vector3(0.0f, 0.0f, speed));
}

float gaugeCycle(float t) { return std::fmod(t, 2.0f) * 0.5f; }

float chargeGauge(float t) {
    const float u = gaugeCycle(t);
    const float rise = 1.04f * GameUtility::square(GameUtility::inverseLerp01(u, 0.0f, 0.5f));
    const float w = GameUtility::inverseLerp01(u, 0.5f, 1.0f);
    const float fall = -1.04f * w * (w - 2.0f);
    // The 1.04 peak cut to 1 holds the gauge full for about 0.04 s around t = 1; t = 0.5 and t =
    // 1.5 both give 0.26.
    return std::min(rise - fall, 1.0f);
}

float pointStyleYaw(engine::Vector3 v) {
    // Measured from +z towards +x: v along +z gives 0, along +x 90.
    return (engine::atan2(v.z, v.x) - std::numbers::pi_v<float> / 2.0f) * (-180.0f / std::numbers::pi_v<float>);
}

float pullAngle(engine::Vector2 v) { return -engine::atan2(v.y, v.x) * (180.0f / std::numbers::pi_v<float>); }

float pullStyleYaw(engine::Vector2 v, float cameraYaw) {
    const float a = pullAngle(v);
    const float e = std::abs(a) - 90.0f;
    const float sign = e < 0.0f ? -1.0f : 1.0f;
    // Bends the angle towards 90 while 0, 90 and 180 stay put: 45 becomes about 50.8. The sign is
    // kept apart because pow of a negative base with exponent 1.2 is NaN.
    const float m = 90.0f + 90.0f * sign * std::pow(std::abs(e / 90.0f), 1.2f);
    return (a < 0.0f ? -m : m) + cameraYaw + 90.0f;
}

float brakeFactor(float speed, float brakeSpeed, float brakeRate) {
    return GameUtility::remapClamped(1.0f, brakeRate, speed, brakeSpeed, 0.0f);
}

engine::Vector3 lessBounceScale(engine::Vector3 normal) {
    const engine::Vector3 n = engine::normalize(normal);
    return engine::Vector3(1.0f) - engine::Vector3(std::abs(n.x), std::abs(n.y), std::abs(n.z)) * 0.5f;
}

}  // namespace tw::ShotMath
