#include "screens/scout/ui_scout_window.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "screens/ui_messages.h"

namespace tw {

// Stand-ins: buying and granting come with their own work.
engine::Sequence UIScoutWindow::seq_BuyWithCurrency(PurchaseRewardData entry, World*, HomeStage*, TouchInput*) {
    engine::Log::info(engine::format("[UIScoutWindow] seq_BuyWithCurrency: {0} for {1} {2}",
                                     UIMessages::getMessage(entry.nameId), entry.price, enumName(entry.paymentKind)));
    co_return;
}

engine::Sequence UIScoutWindow::seq_GrantPack(PurchaseRewardData entry, World*, HomeStage*) {
    engine::Log::info(engine::format("[UIScoutWindow] seq_GrantPack: {0} ({1})", UIMessages::getMessage(entry.nameId),
                                     enumName(entry.productId)));
    co_return;
}

}  // namespace tw
