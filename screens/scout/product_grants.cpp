/*
 * Holds a fixed table of what each product gives and looks its rows up by product. Small builders
 * start from a row with only the product set and fill in what their kind shares; fields peculiar
 * to one product are added right after its row is pushed. The table is built on the first lookup
 * and not changed afterwards, so the pointers handed out stay good for the run. Nothing is granted
 * here, the rows are only data.
 */
#include "screens/scout/product_grants.h"

#include <algorithm>

namespace tw {
namespace {

constexpr int cDonateMessage = 13098;
constexpr int cMoondustMessage = 13099;
constexpr int cFilterMessage = 13102;
// The three flags are masks, not bit numbers: 8 is bit 3, 16384 bit 14 and 32768 bit 15, which
// refreshItemStates tests to sell out items (3, 5), (0, 0) and (0, 2).
constexpr std::uint64_t cFilterFlag = 8;
constexpr std::uint64_t cStarterFlag = 16384;
constexpr std::uint64_t cLimitedDustFlag = 32768;

ProductGrant row(ProductId product) {
    ProductGrant r;
    r.product = product;
    return r;
}

ProductGrant character(ProductId product) {
    ProductGrant r = row(product);
    r.charas = CharaGrant::FirstCode;
    return r;
}

ProductGrant drinks(ProductId product, int each) {
    ProductGrant r = row(product);
    r.powerDrinks = each;
    r.skillDrinks = each;
    r.shownItems = {ItemID::PowerDrink, ItemID::SkillDrink};
    return r;
}

// Builds on drinks, so a pack gives and shows one of each drink besides its characters.
ProductGrant pack(ProductId product) {
    ProductGrant r = drinks(product, 1);
    r.charas = CharaGrant::AllCodes;
    return r;
}

ProductGrant donation(ProductId product, int patronage) {
    ProductGrant r = row(product);
    r.patronage = patronage;
    r.message = cDonateMessage;
    r.refreshesPatronage = true;
    return r;
}

ProductGrant decorations(ProductId product, std::vector<DecorID> decors) {
    ProductGrant r = row(product);
    r.decorations = std::move(decors);
    return r;
}

// The two kinds of moondust stay apart in the row but are shown as one sum: dust_300 holds 200 and
// 100, and shownMoondust() returns 300.
ProductGrant dust(ProductId product, int sp, int ordinary, int patronage, std::uint64_t flag = 0) {
    ProductGrant r = row(product);
    r.moondustSP = sp;
    r.moondust = ordinary;
    r.patronage = patronage;
    r.shopFlag = flag;
    r.shownItems = {ItemID::Moondust};
    r.message = cMoondustMessage;
    r.refreshesPatronage = true;
    return r;
}

ProductGrant tenDraws(ProductId product) {
    ProductGrant r = row(product);
    r.charas = CharaGrant::TenDraws;
    r.draws = 10;
    return r;
}

ProductGrant starter() {
    ProductGrant r = tenDraws(ProductId::Starter);
    r.powerDrinks = 2;
    r.skillDrinks = 2;
    r.skillDownDrinks = 2;
    r.retryBells = 10;
    r.moondust = 100;
    r.patronage = 3;
    r.shopFlag = cStarterFlag;
    r.shownItems = {ItemID::PowerDrink, ItemID::SkillDrink, ItemID::SkillDownDrink, ItemID::Retrybell};
    return r;
}

const std::vector<ProductGrant>& rows() {
    using P = ProductId;
    using D = DecorID;
    // The lambda runs once, even if two threads make the first call together.
    static const std::vector<ProductGrant> table = [] {
        std::vector<ProductGrant> t;
        for (P p : {P::Friendticket, P::Scout_gao, P::Scout_kuma, P::Scout_zou, P::Scout_chu, P::Scout_wan,
                    P::Scout_kero}) {
            t.push_back(character(p));
        }
        t.push_back(drinks(P::Pack_drinks, 2));
        for (P p : {P::Pack_adventure, P::Pack_marines, P::Pack_horses, P::Pack_eto01, P::Pack_hiyoko}) {
            t.push_back(pack(p));
        }
        t.push_back(donation(P::Donate_s, 3));
        t.push_back(donation(P::Donate_m, 5));
        t.push_back(donation(P::Donate_l, 9));
        t.push_back(row(P::Halloween_candy));
        // back() is the row pushed last, so lines like this one must stay directly below their own
        // push_back or they change another product.
        t.back().eventStamina = 99;
        t.back().shownItems = {ItemID::HalloweenCandy};
        t.push_back(decorations(P::Acc_crown, {D::Hat_Crown}));
        t.push_back(decorations(P::Acc_silkhat, {D::Hat_Silkhat}));
        t.push_back(decorations(P::Acc_straw, {D::Hat_Straw}));
        t.push_back(decorations(P::Acc_angel, {D::AngelWing}));
        t.push_back(decorations(P::Acc_evil, {D::EvilWing}));
        // These are the five that refreshItemStates counts, so owning them all sells out item 15
        // of tab 2 along with items 8 to 12.
        t.push_back(decorations(P::Acc_five, {D::Hat_Crown, D::Hat_Silkhat, D::Hat_Straw, D::AngelWing, D::EvilWing}));
        t.push_back(row(P::Filter_vip));
        t.back().shopFlag = cFilterFlag;
        t.back().message = cFilterMessage;
        t.push_back(row(P::Pack_retrybell));
        t.back().retryBells = 10;
        t.back().shownItems = {ItemID::Retrybell};
        t.push_back(starter());
        t.push_back(tenDraws(P::Friendticket10));
        t.push_back(dust(P::dust_30, 30, 0, 3));
        // Set on the dust_30 row alone; dust_60 carries the same 3 patronage without the
        // condition.
        t.back().patronageUnlessVIP = true;
        t.push_back(dust(P::dust_60, 60, 0, 3));
        t.push_back(dust(P::dust_100_limited, 100, 0, 3, cLimitedDustFlag));
        t.push_back(dust(P::dust_100, 100, 0, 5));
        t.push_back(dust(P::dust_300, 200, 100, 9));
        t.push_back(dust(P::dust_600, 400, 200, 9));
        t.push_back(dust(P::dust_2500, 1600, 900, 9));
        return t;
    }();
    return table;
}

}  // namespace

// The first match wins, so a second row for the same product would have no effect.
const ProductGrant* findProductGrant(ProductId product) {
    const auto& table = rows();
    const auto found =
        std::find_if(table.begin(), table.end(), [product](const ProductGrant& row) { return row.product == product; });
    return found == table.end() ? nullptr : &*found;
}

}  // namespace tw
