#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// Elevation class of a character's shot; the ball maps it to degrees and a
// power factor.
#define TW_SHOT_ANGLE_MEMBERS(X) X(Zero, 0) X(Low) X(Mid) X(High)
TW_ENUM(ShotAngle, std::int32_t, TW_SHOT_ANGLE_MEMBERS)

}  // namespace tw
