/*
 * Turns a shop entry into gains in the sequence data. A currency buy goes through grantCharas,
 * while a store product goes through grantProduct, which finds its row of amounts and hands it to
 * grantFromRow. Both paths end in grantChara, which notes each character that joined in
 * gainedCharas for the later presentation. drawChara serves the random draws and gives a drink
 * when a draw finds nobody. The results reach storage only when save is called.
 */
#include "screens/scout/ui_scout_window.h"

#include "ball/rumblet_manager.h"
#include "core/game_utility.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "screens/scout/grant_check.h"
#include "screens/scout/product_grants.h"
#include "screens/scout/progress_snapshot.h"
#include "screens/scout/purchaser.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"

#include <algorithm>
#include <string>

namespace tw {
namespace {

constexpr int cNoProductEntry = 13300;
// Added to an entry's own codes when its first code is Hiyoko.
constexpr int cHiyokoFamily[] = {static_cast<int>(RumbletID::Hiyoko_Orange), static_cast<int>(RumbletID::Hiyoko_Lime),
                                 static_cast<int>(RumbletID::Hiyoko_Sky), static_cast<int>(RumbletID::Hiyoko_Purple)};
constexpr int cTenDraws = 10;

// Max is exclusive. Negative codes and codes from Max up are content other than a character that
// can join, and are passed over.
bool isChara(int code) { return code >= 0 && code < static_cast<int>(RumbletID::Max); }

}  // namespace

// Only a store purchase with a valid product has a catalogue entry looked up; for the rest entry
// is null and the check works from the record. The tw:: prefix is needed because inside this
// method the plain name finds the member, which hides the free function.
bool UIScoutWindow::grantsSomething(const PurchaseRewardData& record, std::string* reason) const {
    const bool store = record.paymentKind == PaymentKind::Purchase && record.productId != ProductId::Invalid;
    const PurchaseRewardData* entry = store && purchaser ? purchaser->findShopDatabyPurchaseID(record.productId) : nullptr;
    return tw::grantsSomething(record, entry, reason);
}

void UIScoutWindow::gainRandomDrink(World* world) {
    SequenceData* data = world ? world->getSequenceData() : nullptr;
    // Without sequence data no drink is given and nothing is reported.
    if (!data) return;
    if (GameUtility::rollPercent(50)) {
        data->gainPowerDrink();
    } else {
        data->gainSkillDrink();
    }
}

void UIScoutWindow::grantChara(RumbletID chara, SequenceData& data) {
    // Ownership has to be read before addNewMember, since the character counts as owned once it
    // has joined.
    const bool isNew = !data.isOwned(chara);
    CharaRecord* record = data.addNewMember(chara);
    // A character that could not join is left out of gainedCharas, so it is neither logged as
    // granted nor presented.
    if (!record) {
        engine::Log::warning("[UIScoutWindow] character " + std::to_string(int(chara)) + " could not join");
        return;
    }
    // The record pointer is stored and used again by the presentation several frames later, so it
    // has to stay valid until gainedCharas is cleared.
    gainedCharas.push_back({chara, record, isNew});
}

// On Invalid the consolation drink has already been handed out here, so callers skip the character
// and give nothing in its place.
RumbletID UIScoutWindow::drawChara(World* world) {
    const RumbletManager* charas = world ? world->getRumbletManager() : nullptr;
    const SequenceData* data = world ? world->getSequenceData() : nullptr;
    const RumbletID drawn = charas && data ? charas->drawRandomRumblet(*data->mOwned) : RumbletID::Invalid;
    if (drawn == RumbletID::Invalid) gainRandomDrink(world);
    return drawn;
}

// The currency buy of categories 0 and 1: every draw before the first
// character joins, so one ten-draw can give a character twice.
void UIScoutWindow::grantCharas(const PurchaseRewardData& entry, World* world) {
    // A copy, because the list may grow or be replaced below while the entry stays as it is.
    std::vector<int> ids(entry.contents.begin(), entry.contents.end());
    if (ids[0] == static_cast<int>(RumbletID::Hiyoko)) {
        // The four colours come on top of the codes the entry lists.
        ids.insert(ids.end(), std::begin(cHiyokoFamily), std::end(cHiyokoFamily));
    } else if (ids[0] == static_cast<int>(RumbletID::Random) && entry.category == 1 && entry.index == 0) {
        // The ten draws replace the listed codes. Ten ids enter the list in any case, a draw that
        // found nobody included.
        ids.clear();
        for (int i = 0; i < cTenDraws; ++i) ids.push_back(static_cast<int>(drawChara(world)));
    }
    // The caller has to pass a world that has sequence data; neither is tested here.
    SequenceData& data = *world->getSequenceData();
    for (int id : ids) {
        if (isChara(id)) grantChara(static_cast<RumbletID>(id), data);
    }
}

// The product's row holds the amounts and the catalogue entry supplies the character codes, so
// both are needed. False means that nothing was granted.
bool UIScoutWindow::grantProduct(ProductId product, World* world) {
    SequenceData* data = world ? world->getSequenceData() : nullptr;
    const ProductGrant* row = findProductGrant(product);
    if (!data || !row) {
        engine::Log::info("[UIScoutWindow] product " + std::string(enumName(product)) + " grants nothing");
        return false;
    }
    const PurchaseRewardData* entry = purchaser ? purchaser->findShopDatabyPurchaseID(product) : nullptr;
    if (!entry) {
        showMessage(UIMessages::getTextWith(cNoProductEntry, enumName(product)));
        return false;
    }
    grantFromRow(*row, *entry, world);
    return true;
}

// Expects a world with sequence data, which grantProduct has checked.
void UIScoutWindow::grantFromRow(const ProductGrant& row, const PurchaseRewardData& entry, World* world) {
    SequenceData& data = *world->getSequenceData();
    const int first = entry.contents[0];
    // A Random code in first place changes two of the cases below: FirstCode makes one draw, and
    // AllCodes gives no character at all, whatever the later codes are.
    const bool firstDraws = first == static_cast<int>(RumbletID::Random);
    switch (row.charas) {
    case CharaGrant::None: break;
    case CharaGrant::FirstCode:
        if (firstDraws) {
            if (const RumbletID drawn = drawChara(world); drawn != RumbletID::Invalid) grantChara(drawn, data);
        } else if (isChara(first)) {
            grantChara(static_cast<RumbletID>(first), data);
        }
        break;
    case CharaGrant::AllCodes:
        for (int code : entry.contents) {
            if (!firstDraws && isChara(code)) grantChara(static_cast<RumbletID>(code), data);
        }
        break;
    case CharaGrant::TenDraws:
        // A draw that finds nobody gives its drink and the rest go on.
        for (int i = 0; i < row.draws; ++i) {
            // Each character joins before the next draw, unlike in grantCharas, where all the
            // draws come first.
            if (const RumbletID drawn = drawChara(world); drawn != RumbletID::Invalid) grantChara(drawn, data);
        }
        break;
    }
    for (int i = 0; i < row.powerDrinks; ++i) data.gainPowerDrink();
    for (int i = 0; i < row.skillDrinks; ++i) data.gainSkillDrink();
    for (int i = 0; i < row.skillDownDrinks; ++i) data.gainSkillDownDrink();
    for (int i = 0; i < row.retryBells; ++i) data.gainRetryBell(1);
    // Either amount being positive makes both calls, so one of them may be passed 0.
    if (row.moondustSP > 0 || row.moondust > 0) {
        data.gainMoondustSP(row.moondustSP);
        data.gainMoondust(row.moondust);
    }
    // A VIP goes without the patronage only when the row sets patronageUnlessVIP; otherwise VIP or
    // not makes no difference.
    if (row.patronage > 0 && !(row.patronageUnlessVIP && data.isVIP())) data.addPatronage(row.patronage);
    // Added to what is left: 3 in hand and 5 in the row set it to 8.
    if (row.eventStamina > 0) data.setEventStamina(data.getEventStamina() + row.eventStamina);
    for (DecorID decor : row.decorations) data.gainDecoration(decor);
    // 0 stands for a row without a shop flag.
    if (row.shopFlag != 0) data.setShopFlag(row.shopFlag);
}

// Has to run after the grant and before seq_RevealGains, which empties gainedCharas. The snapshot
// taken before the grant supplies the other side of the comparison.
void UIScoutWindow::logGranted(const ProgressSnapshot& before, const SequenceData& data) const {
    std::string charas;
    for (const GainedChara& gained : gainedCharas) {
        charas += (charas.empty() ? "" : ", ") + RumbletManager::GetCharaName(gained.charaId) +
                  (gained.isNew ? " (new)" : " (owned)");
    }
    engine::Log::info("[UIScoutWindow] granted " + (charas.empty() ? std::string("no character") : charas) + "; " +
                      ProgressSnapshot::take(data).changesSince(before));
}

// Callers finish a store transaction only when this returns true, so a failed save must not be
// reported as success.
bool UIScoutWindow::save(SequenceData& data) {
    const bool saved = data.SaveData();
    engine::Log::info(saved ? "[UIScoutWindow] saved" : "[UIScoutWindow] not saved");
    return saved;
}

// The store sells the catalogue's store products, each once by name.
void UIScoutWindow::registerProducts() {
    std::vector<std::string> names;
    // Without a purchaser the loop does not run, and an empty list is registered.
    for (int category = 0; purchaser && category < Purchaser::cCategoryMax; ++category) {
        for (int index = 0; index < ItemSlotsPerTab; ++index) {
            const PurchaseRewardData* record = purchaser->findShopData(category, index);
            if (!record || record->paymentKind != PaymentKind::Purchase || record->productId == ProductId::Invalid) continue;
            const std::string name(enumName(record->productId));
            // Several entries may carry the same product, and the store is given its name once.
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
    }
    engine::StoreClient::setProducts(std::move(names));
}

}  // namespace tw
