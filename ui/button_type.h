#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// The shape of a button's own touch area.
#define TW_BUTTON_TYPE_MEMBERS(X) X(Circle, 0) X(Rect)
TW_ENUM(ButtonType, std::int32_t, TW_BUTTON_TYPE_MEMBERS)

}  // namespace tw
