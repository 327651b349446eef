#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// The home hub's area whose sequence runs; Invalid while the player roams.
#define TW_HOME_AREA_KIND_MEMBERS(X) X(Invalid, 0) X(Buddy) X(Fruits) X(Circle) X(Route)
TW_ENUM(HomeAreaKind, std::int32_t, TW_HOME_AREA_KIND_MEMBERS)

using HomeMode = HomeAreaKind;

}  // namespace tw
