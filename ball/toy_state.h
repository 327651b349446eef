#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// What holds the ball: None lets it fly on, anything else is a toy that
// moves the ball itself until it lets go.
#define TW_TOY_STATE_MEMBERS(X) X(None, 0) X(Rail) X(Cannon) X(Lift) X(Wait)
TW_ENUM(ToyState, std::int32_t, TW_TOY_STATE_MEMBERS)

}  // namespace tw
