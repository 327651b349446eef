#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// Max is the count, not a fruit.
#define TW_FRUIT_KIND_MEMBERS(X) \
    X(Invalid, -1) X(Apple, 0) X(Banana) X(Pear) X(Berry) X(Cherry) X(Star) X(Pumpkin) X(Mikan) X(Max)
TW_ENUM(FruitKind, std::int32_t, TW_FRUIT_KIND_MEMBERS)

}  // namespace tw
