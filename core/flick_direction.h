/*
 * Lists four flick directions plus an invalid member fixed at -1.
 */
#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

#define TW_FLICK_DIRECTION_MEMBERS(X) X(invalid, -1) X(left) X(top) X(right) X(bottom)
TW_ENUM(FlickDirection, std::int32_t, TW_FLICK_DIRECTION_MEMBERS)

}  // namespace tw
