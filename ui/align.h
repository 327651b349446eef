#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// Where a row of digits sits on its base position.
#define TW_ALIGN_MEMBERS(X) X(Left, 0) X(Center) X(Right)
TW_ENUM(Align, std::int32_t, TW_ALIGN_MEMBERS)

}  // namespace tw
