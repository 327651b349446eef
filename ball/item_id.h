#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// The items the player can gain. Max is the count, not an item.
#define TW_ITEM_ID_MEMBERS(X)                                                                       \
    X(Invalid, -1) X(Stardust, 0) X(PowerDrink) X(SkillDrink) X(SkillDownDrink) X(Retrybell)        \
    X(HalloweenCandy) X(HalloweenKey) X(HalloweenBox) X(HalloweenPumpkin) X(Moondust) X(Max)
TW_ENUM(ItemID, std::int32_t, TW_ITEM_ID_MEMBERS)

}  // namespace tw
