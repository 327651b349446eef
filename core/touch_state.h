#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// The tracked touch's phase as TouchInput sees it.
#define TW_TOUCH_STATE_MEMBERS(X) X(Touch, 0) X(Press) X(Up) X(Released)
TW_ENUM(TouchState, std::int32_t, TW_TOUCH_STATE_MEMBERS)

}  // namespace tw
