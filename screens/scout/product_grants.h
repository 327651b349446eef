#pragma once

#include "ball/decor_id.h"
#include "ball/item_id.h"
#include "screens/scout/product_id.h"

#include <cstdint>
#include <vector>

namespace tw {

// Where a product's characters come from.
enum class CharaGrant : std::uint8_t {
    None,
    FirstCode,  // the catalogue entry's first content code: a character or one draw
    AllCodes,   // its three codes as characters, none at all when the first is a draw
    TenDraws,
};

// What one product gives, applied in the order of the fields, and what its
// reveal shows after the characters.
struct ProductGrant {
    ProductId product = ProductId::Invalid;
    CharaGrant charas = CharaGrant::None;
    int draws = 0;  // TenDraws: how many
    int powerDrinks = 0;
    int skillDrinks = 0;
    int skillDownDrinks = 0;
    int retryBells = 0;  // granted one at a time
    int moondustSP = 0;
    int moondust = 0;
    int patronage = 0;
    bool patronageUnlessVIP = false;
    int eventStamina = 0;
    std::vector<DecorID> decorations;
    std::uint64_t shopFlag = 0;

    std::vector<ItemID> shownItems;
    int message = 0;  // acknowledged after the extras; 0 for none
    bool refreshesPatronage = false;

    int shownMoondust() const { return moondustSP + moondust; }
};

// The product's row; null for one that grants nothing (Invalid,
// Halloween_box, Max, values outside the list).
const ProductGrant* findProductGrant(ProductId product);

}  // namespace tw
