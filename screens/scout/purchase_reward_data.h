#pragma once

#include "screens/scout/payment_kind.h"
#include "screens/scout/product_id.h"

#include <array>
#include <cstdint>

namespace tw {

// One shop catalogue record: the item on button `index` of tab `category`.
// Content codes: below 0 nothing, 0..998 a RumbletID, 999 a random
// character, 1000..1099 an ItemID + 1000, 1100..1999 a DecorID + 1100,
// 2000 and above moondust.
struct PurchaseRewardData {
    std::int32_t category = 0;
    std::int32_t index = 0;
    std::int32_t nameId = 0;  // message id; the description's id derives from it
    PaymentKind paymentKind = PaymentKind::Purchase;  // as read, unchecked
    std::int32_t price = 0;
    ProductId productId = ProductId::Invalid;
    std::int32_t shopFlagBit = 0;  // taken modulo 64 when set
    std::array<std::int32_t, 3> contents{};

    friend bool operator==(const PurchaseRewardData&, const PurchaseRewardData&) = default;
};

}  // namespace tw
