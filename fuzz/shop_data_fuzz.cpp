// Any bytes as the shop catalogue: no crash, every record kept lies in a
// tab and no place repeats, and a load that stops says where.
#include "screens/scout/shop_data_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tw::ShopDataReader::Result read = tw::ShopDataReader::read(text);
    std::set<std::pair<int, int>> places;
    for (const tw::PurchaseRewardData& r : read.records) {
        if (r.category < 0 || r.category >= tw::ShopDataReader::cCategoryCount) std::abort();
        if (!places.emplace(r.category, r.index).second) std::abort();
    }
    if (text.find('\n') == std::string_view::npos && read.error.empty()) std::abort();
    return 0;
}
