#pragma once

#include "ball/ball_size.h"
#include "ball/skill_id.h"
#include "engine/base/math_types.h"

#include <cstdint>

namespace tw {

// The numbers of every skill as plain data: the per-level factors and, for
// the skills a tap launches, which way they push and what else they start.
namespace SkillTable {

// One row of per-level factors, levels 1..3.
enum class LevelRow : std::uint8_t {
    Dash,
    BombBounce,
    BombDash,
    BombReverse,
    Jump,
    Reverse,
    Backflip,
    HopPush,
    HopSpin,
    Rocket,
    Parachute,
    Brake,
    BackSpin,
    TopSpin,
    LeftSpin,
    Speed,
};

// A level outside 1..3 (a corrupt record) is clamped into it with a warning.
float levelFactor(LevelRow row, int level);

// What a tap counts besides the skill use itself.
enum class Count : std::uint8_t { None, Dash, Glide };
// What a tap starts.
enum class Run : std::uint8_t { Shot, ShotKeepActive, ShotAndDelayedBomb, Fly };

struct Push {
    SkillID skill;
    engine::Vector3 direction;  // in the shot frame
    float raise;                // degrees up from the direction
    float scale;                // push before the level factor
    LevelRow row;
    float torque;
    bool torqueBySize;  // torque is then a factor on the size's torque
    Count count;
    Run run;
};

// The tap row of a pushing skill; null for every other skill.
const Push* findPush(SkillID skill);
// The push of a row at a level: direction raised, scaled, times the factor.
engine::Vector3 pushOf(const Push& push, int level);
float torqueOf(const Push& push, BallSize size);

// A skill that spins the ball every rolling frame until it lands.
struct Spin {
    SkillID skill;
    bool aboutForward;  // else about the shot's right
    LevelRow row;
};
const Spin* findSpin(SkillID skill);

// The `Dossun` push by raw level; zero at a level it does not know.
engine::Vector3 dossunPush(int level);
// Degrees a glide sinks below level.
float glidePitch(int level);
// Radius the gathering skill collects within.
float collectRadius(int level);

}  // namespace SkillTable
}  // namespace tw
