/*
 * Loads the shop catalogue once into one table per category and answers lookups by walking those
 * tables. Either way of loading gives every table a value before any record is stored, so a failed
 * load counts as loaded too and is not tried again. Lookups return pointers into the tables, which
 * the Purchaser owns.
 */
#include "screens/scout/purchaser.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/storage/text_resources.h"
#include "screens/scout/shop_data_reader.h"

#include <algorithm>
#include <string>

namespace tw {

void Purchaser::LoadShopData() {
    if (isLoaded()) return;
    engine::Result<std::string> text = engine::TextResources::load(cResourceName);
    if (!text) {
        for (auto& table : mShopTables) table.emplace();
        engine::Log::error(engine::format("[Purchaser] {0} not loaded: {1}", cResourceName, text.error()));
        return;
    }
    LoadShopDataFromText(text.value(), cResourceName);
}

void Purchaser::LoadShopDataFromText(std::string_view text, std::string_view source) {
    if (isLoaded()) return;
    for (auto& table : mShopTables) table.emplace();
    ShopDataReader::Result read = ShopDataReader::read(text);
    for (const PurchaseRewardData& record : read.records) {
        // The category is used as an index unchecked, because ShopDataReader::read stops at one
        // outside 0-4.
        mShopTables[static_cast<std::size_t>(record.category)]->push_back(record);
    }
    // Comes after the storing, so records read before a bad line stay in the catalogue.
    if (!read.error.empty()) engine::Log::error(engine::format("[Purchaser] {0} {1}", source, read.error));
}

const PurchaseRewardData* Purchaser::findShopData(int category, int index) const {
    // Before a load the tables have no value, and each place is reported as absent.
    if (category < 0 || category >= cCategoryMax || !mShopTables[std::size_t(category)]) return nullptr;
    const auto& table = *mShopTables[std::size_t(category)];
    const auto found = std::find_if(table.begin(), table.end(), [index](const auto& r) { return r.index == index; });
    return found == table.end() ? nullptr : &*found;
}

const PurchaseRewardData* Purchaser::getShopData(int category, int index) const {
    const PurchaseRewardData* found = findShopData(category, index);
    if (!found) engine::Log::warning(engine::format("[Purchaser] no item ({0}, {1}) in the catalogue", category, index));
    return found;
}

const PurchaseRewardData* Purchaser::findShopDatabyPurchaseID(ProductId productId) const {
    for (const auto& table : mShopTables) {
        if (!table) continue;
        for (const PurchaseRewardData& record : *table) {
            // Invalid is matched like any other value and finds the first record whose product
            // field was blank.
            if (record.productId == productId) return &record;
        }
    }
    return nullptr;
}

}  // namespace tw
