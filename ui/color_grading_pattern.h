#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

#define TW_COLOR_GRADING_PATTERN_MEMBERS(X) \
    X(Linear, 0)                            \
    X(Sin, 1)                               \
    X(Fluctuations, 2)
// How ColorGrading's blend moves: a triangle wave, a sine, or a 1/f wander.
TW_ENUM(ColorGradingPattern, std::int32_t, TW_COLOR_GRADING_PATTERN_MEMBERS)
#undef TW_COLOR_GRADING_PATTERN_MEMBERS

}  // namespace tw
