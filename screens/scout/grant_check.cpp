/*
 * Tells whether a purchase entry would grant something, and says why when it would not.
 * grantsSomething turns away negative prices, then sends store products to checkProduct, which
 * judges the separate catalogue entry, and other payments to checkCurrencyBuy, which judges the
 * record's own category, index and contents. The reason is written only on a refusal and is left
 * as it was when the entry passes.
 */
#include "screens/scout/grant_check.h"

#include "ball/rumblet_id.h"
#include "screens/scout/product_grants.h"

#include <algorithm>

namespace tw {
namespace {

constexpr int cRandomCode = static_cast<int>(RumbletID::Random);
constexpr int cLastItemGrant = 14;  // category 2's grants by index

bool isChara(int code) { return code >= 0 && code < static_cast<int>(RumbletID::Max); }
bool isItemCode(int code) { return code >= 1000 && code <= 1099; }

// Returns false so that a check can explain and refuse in one statement; with a null reason the
// text is dropped.
bool refuse(std::string* reason, std::string text) {
    if (reason) *reason = std::move(text);
    return false;
}

// Characters or empty places only, with a draw allowed first where `drawFirst`.
bool charaCodesValid(const PurchaseRewardData& entry, bool drawFirst) {
    for (std::size_t i = 0; i < entry.contents.size(); ++i) {
        const int code = entry.contents[i];
        // An empty place, -1, passes anywhere, so a wholly empty entry is valid here;
        // checkCurrencyBuy asks anyChara as well to turn that away. The exception for the draw
        // code holds at the first place only.
        if (code == -1 || isChara(code) || (i == 0 && drawFirst && code == cRandomCode)) continue;
        return false;
    }
    return true;
}

bool anyChara(const PurchaseRewardData& entry) {
    return std::any_of(entry.contents.begin(), entry.contents.end(), [](int code) { return code != -1; });
}

bool checkProduct(const PurchaseRewardData& record, const PurchaseRewardData* entry, std::string* reason) {
    const std::string name(enumName(record.productId));
    if (record.productId == ProductId::Invalid) return refuse(reason, "a store item without a product");
    const ProductGrant* row = findProductGrant(record.productId);
    if (!row) return refuse(reason, "product " + name + " grants nothing");
    if (!entry) return refuse(reason, "product " + name + " has no catalogue entry");
    // The grant row decides how much of the catalogue entry is read: the first code, all of them,
    // or none. None and TenDraws still need an entry to get this far.
    switch (row->charas) {
    case CharaGrant::FirstCode: {
        const int code = entry->contents[0];
        if (code == -1) return refuse(reason, "product " + name + " holds no character");
        if (!isChara(code) && code != cRandomCode) return refuse(reason, "product " + name + " breaks the content codes");
        return true;
    }
    case CharaGrant::AllCodes:
        if (!charaCodesValid(*entry, true)) return refuse(reason, "product " + name + " breaks the content codes");
        return true;
    case CharaGrant::None:
    case CharaGrant::TenDraws: return true;
    }
    return true;
}

bool checkCurrencyBuy(const PurchaseRewardData& record, std::string* reason) {
    // The one currency entry that drawFirst lets open with the draw code.
    const bool tenDraw = record.category == 1 && record.index == 0;
    switch (record.category) {
    case 0:
    case 1:
        if (!charaCodesValid(record, tenDraw)) return refuse(reason, "a character entry breaking the content codes");
        if (!anyChara(record)) return refuse(reason, "a character entry without a character");
        return true;
    case 2:
        if (record.index < 0 || record.index > cLastItemGrant) return refuse(reason, "an item entry past index 14");
        // The second place is judged only after an item code in the first: 1005 with 1020 or with
        // -1 passes, 1005 with 3 is refused.
        if (isItemCode(record.contents[0]) && record.contents[1] >= 0 && !isItemCode(record.contents[1])) {
            return refuse(reason, "an item entry breaking the content codes");
        }
        return true;
    case 3: return true;
    default: return refuse(reason, "category " + std::to_string(record.category) + " grants nothing");
    }
}

}  // namespace

bool grantsSomething(const PurchaseRewardData& record, const PurchaseRewardData* productEntry, std::string* reason) {
    if (record.price < 0) return refuse(reason, "a negative price");
    // productEntry is used on this path only, so it may be null for the other payment kinds.
    if (record.paymentKind == PaymentKind::Purchase) return checkProduct(record, productEntry, reason);
    return checkCurrencyBuy(record, reason);
}

}  // namespace tw
