#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// What the ball is doing; the values are the game's own numbering.
#define TW_CHARA_STATE_MEMBERS(X) \
    X(Invalid, -9) X(Replay, -3) X(Hell, -2) X(Freeze, -1) X(Intro, 0) X(Idle) X(Aim) X(Charge) X(ShootWaiting) X(Shoot)
TW_ENUM(CharaState, std::int32_t, TW_CHARA_STATE_MEMBERS)

}  // namespace tw
