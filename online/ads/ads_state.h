/*
 * Declares the ads state enum, counting from Invalid, 0, to Failed, 4.
 */
#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

#define TW_ADS_STATE_MEMBERS(X) X(Invalid, 0) X(Initialized) X(Ready) X(Showing) X(Failed)
TW_ENUM(AdsState, std::int32_t, TW_ADS_STATE_MEMBERS)

}  // namespace tw
