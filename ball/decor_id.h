#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// A decoration a character can wear; the member name is also the asset name
// of its template inside its bundle. Invalid means none worn.
#define TW_DECOR_ID_MEMBERS(X)                                                                         \
    X(Invalid, -1) X(Hat_Academy, 0) X(Hat_Helmet) X(Hat_HW00) X(Hat_HW01) X(Hat_HW02) X(Hat_Mini00)  \
    X(Hat_Mini01) X(Hat_Mini02) X(Hat_Pumpkin) X(Hat_Crown) X(Hat_Silkhat) X(Hat_Straw) X(AngelWing) \
    X(EvilWing) X(Hat_Santa) X(Hat_Sunvisor) X(Hat_FlowerClown) X(Max)
TW_ENUM(DecorID, std::int32_t, TW_DECOR_ID_MEMBERS)

}  // namespace tw
