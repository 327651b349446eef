#pragma once

#include "screens/scout/purchase_reward_data.h"

#include <string>

namespace tw {

// Whether buying `record` gives the player anything, decided before anything
// is paid or asked of the store. `productEntry` is the catalogue's entry for
// the record's product (Purchaser::findShopDatabyPurchaseID), null when it
// has none; only Purchase records read it. When refused, `reason` says why.
bool grantsSomething(const PurchaseRewardData& record, const PurchaseRewardData* productEntry,
                     std::string* reason = nullptr);

}  // namespace tw
