/*
 * Numbers the sizes from 0 because CharaRecord indexes its radius table with them.
 */
#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

#define TW_BALL_SIZE_MEMBERS(X) X(Small, 0) X(Medium) X(Big)
TW_ENUM(BallSize, std::int32_t, TW_BALL_SIZE_MEMBERS)

}  // namespace tw
