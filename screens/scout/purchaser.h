#pragma once

#include "engine/scene/component.h"
#include "screens/scout/purchase_reward_data.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace tw {

// The shop catalogue on "ShopPurchaser", which the scout window keeps across
// scenes so one load serves the whole run. The first load counts, whether it
// read everything or stopped at a bad line (one error line says which).
class Purchaser : public engine::Component {
public:
    static constexpr int cCategoryMax = 5;
    static constexpr const char* cObjectName = "ShopPurchaser";
    static constexpr const char* cResourceName = "ShopData";

    // Reads "ShopData" unless a catalogue is loaded already.
    void LoadShopData();
    // The same from text in hand; `source` names it in the log.
    void LoadShopDataFromText(std::string_view text, std::string_view source);
    bool isLoaded() const { return mShopTables[0].has_value(); }

    // Null, and a warning, for a place the catalogue lacks.
    const PurchaseRewardData* getShopData(int category, int index) const;
    // The first record naming it in category order, then file order; null for none.
    const PurchaseRewardData* findShopDatabyPurchaseID(ProductId productId) const;
    // Quiet: for callers that only ask whether the place exists.
    const PurchaseRewardData* findShopData(int category, int index) const;

protected:
    void start() override { LoadShopData(); }

private:
    // Slot 0 holding a table marks the catalogue loaded; records in file order.
    std::array<std::optional<std::vector<PurchaseRewardData>>, cCategoryMax> mShopTables;
};

}  // namespace tw
