#pragma once

#include "engine/base/enum_names.h"

namespace engine {

// Where a label's lines sit in its rect: vertically, then horizontally.
#define TW_TEXT_ALIGNMENT_MEMBERS(X)                                                                    \
    X(UpperLeft) X(UpperCenter) X(UpperRight) X(MiddleLeft) X(MiddleCenter) X(MiddleRight) X(LowerLeft) \
    X(LowerCenter) X(LowerRight)
TW_ENUM(TextAlignment, int, TW_TEXT_ALIGNMENT_MEMBERS)

}  // namespace engine
