#pragma once

#include "screens/scout/purchase_reward_data.h"

#include <string>
#include <string_view>
#include <vector>

namespace tw {

// Reads the "ShopData" table: two header lines, then one record a line of
// at least eleven comma-separated fields (fewer: skipped; more: ignored).
// Column 1 is unread; numbers that do not read give 0. Reading stops at the
// first line whose product name is unknown, whose category is outside 0..4
// or whose (category, index) repeats; the records before it are kept.
class ShopDataReader {
public:
    static constexpr int cCategoryCount = 5;
    static constexpr int cFieldCount = 11;

    struct Result {
        std::vector<PurchaseRewardData> records;  // in file order
        std::string error;                        // empty when the whole text read
    };

    static Result read(std::string_view text);
};

}  // namespace tw
