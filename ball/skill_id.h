#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// A character's skill. A character without one carries NoSkill; Invalid is
// only the value of a record not yet filled from the data table.
#define TW_SKILL_ID_MEMBERS(X) \
    X(Invalid, -1) X(Dash, 1000) X(Bomb) X(BombDash) X(BombReverse) X(Jump) X(Hijump) X(StepRight) \
    X(StepLeft) X(Reverse) X(Bakuchu) X(Dossun) X(DossunBomb) X(Glide) X(Glider) X(Parachute) \
    X(Funbari) X(Brake) X(Shrink) X(Clairvoyance) X(Waterwalk) X(Icewalk) X(Bouncy) X(Heavy) \
    X(Grippy) X(Boxed) X(Hawkeye) X(Backspin) X(Topspin) X(Appleholic) X(Bananaholic) X(Pearholic) \
    X(Strawholic) X(Cherryholic) X(Starholic) X(Hungry) X(Stamina) X(Speedup) X(WaterBomb) \
    X(WaterCrash) X(Dive) X(Collection) X(Searcher) X(LeftSpin) X(RightSpin) X(Hopspin) \
    X(Mikanholic) X(Rocket) X(BigMouse) X(NoSkill, 1999) X(Max)
TW_ENUM(SkillID, std::int32_t, TW_SKILL_ID_MEMBERS)

}  // namespace tw
