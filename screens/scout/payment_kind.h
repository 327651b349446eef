#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// How a shop item is paid; Purchase items are granted without a charge.
#define TW_PAYMENT_KIND_MEMBERS(X) X(Purchase, 0) X(Stardust) X(Halloween) X(Christmas) X(Moondust)
TW_ENUM(PaymentKind, std::int32_t, TW_PAYMENT_KIND_MEMBERS)

}  // namespace tw
