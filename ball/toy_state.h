#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// Which gimmick holds the ball; None is free (also a refused bind).
#define TW_TOY_STATE_MEMBERS(X) X(None, 0) X(Rail) X(Cannon) X(Lift) X(Wait)
TW_ENUM(ToyState, std::int32_t, TW_TOY_STATE_MEMBERS)

}  // namespace tw
