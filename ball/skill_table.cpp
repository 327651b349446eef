/*
 * Looks up what a skill does at a given level. A skill is found in the push or spin table by a
 * linear scan, with null when it has no row there; the row found names a line of per-level
 * factors, which levelFactor reads. The functions keep no state, and the pointers they return
 * refer to constant tables that live as long as the program.
 */
#include "ball/skill_table.h"

#include "ball/shot_angle.h"
#include "ball/shot_math.h"
#include "engine/base/log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace tw::SkillTable {
namespace {

// Indexed by the value of LevelRow, so the order here must match the enum; a row moved in one
// place alone gives skills another row's factors without an error.
constexpr std::array<std::array<float, 3>, 16> cLevelRows{{
    {1.0f, 1.1f, 1.2f},     // Dash
    {1.0f, 1.0f, 1.1f},     // BombBounce
    {0.5f, 0.75f, 1.0f},    // BombDash
    {0.5f, 0.6f, 0.7f},     // BombReverse
    {0.7f, 0.8f, 0.9f},     // Jump
    {0.5f, 0.65f, 1.0f},    // Reverse
    {0.6f, 0.8f, 1.0f},     // Backflip
    {0.4f, 0.5f, 0.6f},     // HopPush
    {2.0f, 2.5f, 3.0f},     // HopSpin
    {0.9f, 1.0f, 1.1f},     // Rocket
    {1.0f, 1.05f, 1.1f},    // Parachute
    {0.5f, 0.3f, 0.1f},     // Brake
    {-2.0f, -3.0f, -4.0f},  // BackSpin
    {3.0f, 4.0f, 5.0f},     // TopSpin
    {2.0f, 3.0f, 4.0f},     // LeftSpin
    {2.0f, 3.0f, 3.5f},     // Speed
}};

constexpr engine::Vector3 cForward{0, 0, 1};
constexpr engine::Vector3 cBack{0, 0, -1};
constexpr engine::Vector3 cRight{1, 0, 0};
constexpr engine::Vector3 cLeft{-1, 0, 0};

constexpr float cPush = ShotMath::cPushPower;
constexpr float cTorque = 20.0f;
constexpr float cGliderSpeed = 10.0f;
constexpr float cMaxShotAngle = 75.0f;
// Read from the shot's own table, so a change there also changes the skills raised through it.
constexpr float angleOf(ShotAngle a) { return ShotMath::cShotAngleTable[std::size_t(a)]; }

using enum LevelRow;
// Bare names such as Dash or Jump are LevelRow values, through the using enum above; skills and
// counts stay qualified. Hopspin's 3.0 is a factor on the size's torque, not a torque.
constexpr Push cPushes[] = {
    {SkillID::Dash, cForward, 0.0f, cPush, Dash, cTorque, false, Count::Dash, Run::Shot},
    {SkillID::BombDash, cForward, 0.0f, cPush, BombDash, cTorque, false, Count::Dash, Run::ShotAndDelayedBomb},
    {SkillID::BombReverse, cBack, 60.0f, cPush, BombReverse, cTorque, false, Count::None, Run::ShotAndDelayedBomb},
    {SkillID::Jump, cForward, angleOf(ShotAngle::Mid), cPush, Jump, cTorque, false, Count::None, Run::Shot},
    {SkillID::Hijump, cForward, angleOf(ShotAngle::High), cPush, Jump, cTorque, false, Count::None, Run::Shot},
    {SkillID::StepRight, cRight, 0.0f, cPush, Jump, cTorque, false, Count::Dash, Run::Shot},
    {SkillID::StepLeft, cLeft, 0.0f, cPush, Jump, cTorque, false, Count::Dash, Run::Shot},
    {SkillID::Reverse, cBack, 0.0f, cPush, Reverse, cTorque, false, Count::Dash, Run::Shot},
    {SkillID::Bakuchu, cBack, cMaxShotAngle, cPush, Backflip, cTorque, false, Count::None, Run::Shot},
    {SkillID::Hopspin, cForward, angleOf(ShotAngle::High), cPush, HopPush, 3.0f, true, Count::None,
     Run::ShotKeepActive},
    {SkillID::Rocket, cForward, angleOf(ShotAngle::Low), cPush, Rocket, cTorque, false, Count::Dash, Run::Shot},
    {SkillID::Glider, cForward, 0.0f, cGliderSpeed, Dash, 0.0f, false, Count::Glide, Run::Fly},
};

// RightSpin takes the BackSpin row, whose factors are negative: -2, -3, -4 about the forward axis
// mirror LeftSpin's 2, 3, 4.
constexpr Spin cSpins[] = {
    {SkillID::Backspin, false, BackSpin},
    {SkillID::Topspin, false, TopSpin},
    {SkillID::LeftSpin, true, LeftSpin},
    {SkillID::RightSpin, true, BackSpin},
};

}  // namespace

float levelFactor(LevelRow row, int level) {
    const int clamped = std::clamp(level, 1, 3);
    if (clamped != level) {
        engine::Log::warning("[SkillTable] skill level " + std::to_string(level) + " is outside 1..3; level " +
                             std::to_string(clamped) + " is used");
    }
    return cLevelRows[std::size_t(row)][std::size_t(clamped - 1)];
}

const Push* findPush(SkillID skill) {
    for (const Push& p : cPushes) {
        if (p.skill == skill) return &p;
    }
    return nullptr;
}

engine::Vector3 pushOf(const Push& push, int level) {
    // Raising a forward push turns it up about x, a back push the other way:
    // either way the horizontal part shrinks by cos and y gains sin.
    const float a = push.raise * (std::numbers::pi_v<float> / 180.0f);
    const engine::Vector3 raised = push.raise == 0.0f
                                       ? push.direction
                                       : push.direction * std::cos(a) + engine::Vector3(0.0f, std::sin(a), 0.0f);
    // Jump at level 2 has raise 45 and 20 * 0.8 = 16, giving about (0, 11.3, 11.3); BombReverse at
    // level 1 gives about (0, 8.7, -5).
    return raised * (push.scale * levelFactor(push.row, level));
}

float torqueOf(const Push& push, BallSize size) {
    if (!push.torqueBySize) return push.torque;
    // A size past the table falls to the last entry, without a warning. Hopspin gets 20 * 3 = 60
    // at size 0 and 10 * 3 = 30 at size 2.
    const std::size_t i = std::min(std::size_t(size), ShotMath::cSizeTorqueTable.size() - 1);
    return ShotMath::cSizeTorqueTable[i] * push.torque;
}

const Spin* findSpin(SkillID skill) {
    for (const Spin& s : cSpins) {
        if (s.skill == skill) return &s;
    }
    return nullptr;
}

// Levels differ in sign as well as strength: 1 and 2 push down, 3 pushes up. An unknown level is
// not clamped as it is in levelFactor.
engine::Vector3 dossunPush(int level) {
    switch (level) {
        case 1: return engine::Vector3(0, -8, 0);
        case 2: return engine::Vector3(0, -2, 0);
        case 3: return engine::Vector3(0, 8, 0);
        default: return engine::Vector3(0.0f);
    }
}

// Any level but 1 and 2 gets the level 3 value, so 0 gives 14 where levelFactor would read it as
// level 1.
float glidePitch(int level) {
    if (level == 1) return 18.0f;
    if (level == 2) return 16.0f;
    return 14.0f;
}

// Same fallback as glidePitch: level 0 gives 3.0.
float collectRadius(int level) {
    if (level == 1) return 2.2f;
    if (level == 2) return 2.5f;
    return 3.0f;
}

}  // namespace tw::SkillTable
