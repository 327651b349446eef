#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// The shop's products and packs; the catalogue names them by these member
// names. Max is the count, not a product.
#define TW_PRODUCT_ID_MEMBERS(X)                                                                          \
    X(Invalid, -1) X(Friendticket, 0) X(Scout_gao) X(Scout_kuma) X(Scout_zou) X(Scout_chu) X(Scout_wan)   \
    X(Scout_kero) X(Pack_drinks) X(Pack_adventure) X(Pack_marines) X(Pack_horses) X(Pack_eto01)          \
    X(Pack_hiyoko) X(Donate_s) X(Donate_m) X(Donate_l) X(Halloween_box) X(Halloween_candy) X(Acc_crown)  \
    X(Acc_silkhat) X(Acc_straw) X(Acc_angel) X(Acc_evil) X(Acc_five) X(Filter_vip) X(Pack_retrybell)     \
    X(Starter) X(Friendticket10) X(dust_30) X(dust_60) X(dust_100_limited) X(dust_100) X(dust_300)       \
    X(dust_600) X(dust_2500) X(Max)
TW_ENUM(ProductId, std::int32_t, TW_PRODUCT_ID_MEMBERS)

}  // namespace tw
