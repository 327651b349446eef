#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// The digit pictures' style; each has ten sprites.
#define TW_NUMBER_STYLE_MEMBERS(X) X(Big, 0) X(BigRed)
TW_ENUM(NumberStyle, std::int32_t, TW_NUMBER_STYLE_MEMBERS)

}  // namespace tw
