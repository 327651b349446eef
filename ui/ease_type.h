#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

#define TW_EASE_TYPE_MEMBERS(X) \
    X(Linear, 0)                \
    X(Curve, 1)                 \
    X(InExpo, 2)                \
    X(OutExpo, 3)               \
    X(InOutExpo, 4)             \
    X(SinCurve, 5)              \
    X(Random, 6)                \
    X(Noise1F, 7)
// How a tween turns its normalised time into a value.
TW_ENUM(EaseType, std::int32_t, TW_EASE_TYPE_MEMBERS)
#undef TW_EASE_TYPE_MEMBERS

}  // namespace tw
