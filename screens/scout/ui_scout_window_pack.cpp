/*
 * Carries a store purchase from the request to the presentation. seq_GrantPack asks the store,
 * waits up to a limit and refuses every answer but a new purchase of its own product.
 * seq_GrantPurchase then records the transaction, grants, saves, finishes it with the store and
 * shows the gains, in that order. seq_RestorePurchases sends purchases left unfinished earlier
 * through that same sequence. GrantedTransactions is the record they share to keep one transaction
 * from being granted twice.
 */
#include "screens/scout/ui_scout_window.h"

#include "core/world.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/sequence/wait.h"
#include "home/home_stage.h"
#include "screens/scout/granted_transactions.h"
#include "screens/scout/progress_snapshot.h"
#include "screens/scout/purchaser.h"
#include "stage/sequence_data.h"

#include <memory>

namespace tw {
namespace {

constexpr float cPackEndingWait = 0.2f;  // seconds

std::string describeAnswer(const engine::StorePurchase& answer) {
    std::string text = std::string(enumName(answer.status)) + " " + answer.productId;
    // The id is left out when empty, so the text does not end in a stray space.
    return answer.transactionId.empty() ? text : text + " " + answer.transactionId;
}

}  // namespace

// The entry is taken by value because the sequence runs over many frames, in which the caller's
// record need not stay put.
engine::Sequence UIScoutWindow::seq_GrantPack(PurchaseRewardData entry, World* worldPtr, HomeStage* homePtr) {
    const engine::Ref<World> world(worldPtr);
    const engine::Ref<HomeStage> home(homePtr);
    if (!world || !world->getSequenceData()) co_return;
    const std::string product(enumName(entry.productId));
    // Checked before the store is asked, so nobody is charged for an item that would give nothing.
    if (std::string reason; !grantsSomething(entry, &reason)) {
        co_await seq_Refuse(world.get(), engine::format("item ({0}, {1}) would grant nothing: {2}", entry.category,
                                                        entry.index, reason));
        co_return;
    }
    hideGainCharacter();
    hideMessage();

    // The callback keeps a share of this, so an answer arriving after the deadline still has a
    // valid place to be written although the sequence has moved on.
    auto answer = std::make_shared<std::optional<engine::StorePurchase>>();
    engine::Log::info("[UIScoutWindow] store asked: " + product);
    engine::StoreClient::purchase(product, [answer](const engine::StorePurchase& p) {
        // The first answer counts; a repeated call cannot change the value while it is being
        // handled.
        if (!*answer) *answer = p;
    });
    const double deadline = engine::Time::realtimeExact() + cStoreAnswerLimit;
    // The frame owns the answer: GCC 12 destroys the temporaries of a co_await
    // operand twice, so no owning copy may sit in the predicate.
    co_await engine::wait::until([arrived = answer.get(), deadline] {
        return arrived->has_value() || engine::Time::realtimeExact() >= deadline;
    });
    // A purchase that completes after this point is neither recorded nor finished here, so it is
    // left for seq_RestorePurchases.
    if (!*answer) {
        co_await seq_Refuse(world.get(), engine::format("the store did not answer within {0} s", cStoreAnswerLimit));
        co_return;
    }
    const engine::StorePurchase got = **answer;
    engine::Log::info("[UIScoutWindow] store answered: " + describeAnswer(got));
    // The product is compared as well as the status, so a purchase of something else cannot pay
    // for this entry.
    if (got.status != engine::StoreStatus::Purchased || got.productId != product) {
        co_await seq_Refuse(world.get(), "nothing was bought");
        co_return;
    }
    // The store can hand back a transaction that was granted but not finished, and the record
    // recognises it.
    if (GrantedTransactions::contains(got.transactionId)) {
        co_await seq_Refuse(world.get(), "transaction " + got.transactionId + " was granted before");
        co_return;
    }
    co_await seq_GrantPurchase(got.transactionId, entry.productId, world.get(), home.get());
}

// The id is a copy held by the sequence, so it does not depend on the caller's purchase staying
// alive through the waits.
engine::Sequence UIScoutWindow::seq_GrantPurchase(std::string transactionId, ProductId product, World* worldPtr,
                                                  HomeStage* homePtr) {
    const engine::Ref<World> world(worldPtr);
    const engine::Ref<HomeStage> home(homePtr);
    // The caller has to pass a world with sequence data, as it is dereferenced without a test.
    SequenceData& data = *world->getSequenceData();
    // Unrecorded, it stays unfinished and comes back at a later opening.
    if (!GrantedTransactions::add(transactionId)) {
        co_await seq_Refuse(world.get(), "transaction " + transactionId + " could not be recorded");
        co_return;
    }
    // A restore may run this several times in a row; clearing first keeps the log and the
    // presentation to this purchase.
    gainedCharas.clear();
    // Taken before the grant, because logGranted reports the difference between this and the data
    // afterwards.
    const ProgressSnapshot before = ProgressSnapshot::take(data);
    const bool granted = grantProduct(product, world.get());
    logGranted(before, data);
    // Finished only once the gains are on file: until then the store hands
    // it back, and the record above keeps it from being granted twice.
    if (save(data)) engine::StoreClient::finish(transactionId);
    // Read now because seq_RevealGains empties the list; asked afterwards it would be false every
    // time.
    const bool gainedAny = !gainedCharas.empty();
    co_await seq_RevealGains(granted ? product : ProductId::Invalid, world.get(), home.get());
    if (!gainedAny) {
        co_await engine::wait::seconds(cPackEndingWait);
        co_return;
    }
    co_await seq_CharaEnding(world.get());
}

// The answer belongs to the caller, which has to keep it alive until this sequence ends; seq_Scout
// does so by awaiting it while holding the shared pointer.
engine::Sequence UIScoutWindow::seq_RestorePurchases(const std::optional<std::vector<engine::StorePurchase>>* answer,
                                                     World* worldPtr, HomeStage* homePtr) {
    const engine::Ref<World> world(worldPtr);
    const engine::Ref<HomeStage> home(homePtr);
    const double deadline = engine::Time::realtimeExact() + cStoreAnswerLimit;
    co_await engine::wait::until(
        [answer, deadline] { return answer->has_value() || engine::Time::realtimeExact() >= deadline; });
    if (!*answer) {
        engine::Log::warning("[UIScoutWindow] the store did not answer the restore");
        co_return;
    }
    SequenceData* data = world ? world->getSequenceData() : nullptr;
    for (const engine::StorePurchase& purchase : **answer) {
        if (!data) co_return;
        // Already granted but not finished, so only the save and the finish are repeated. If the
        // save fails, the transaction stays open for another try.
        if (GrantedTransactions::contains(purchase.transactionId)) {
            if (save(*data)) engine::StoreClient::finish(purchase.transactionId);
            continue;
        }
        // A name that matches no ProductId gives no product, hence no entry, and ends in the
        // warning below.
        const std::optional<ProductId> product = engine::enumFromName<ProductId>(purchase.productId);
        const PurchaseRewardData* entry =
            product && *product != ProductId::Invalid && purchaser ? purchaser->findShopDatabyPurchaseID(*product)
                                                                   : nullptr;
        // Such a purchase is neither recorded nor finished, so it can come back at a later
        // opening.
        if (!entry || entry->paymentKind != PaymentKind::Purchase || !grantsSomething(*entry)) {
            engine::Log::warning("[UIScoutWindow] unfinished " + describeAnswer(purchase) + " is not for sale here: kept");
            continue;
        }
        engine::Log::info("[UIScoutWindow] store restored: " + describeAnswer(purchase));
        // Awaited one by one, because each purchase uses gainedCharas for its own gains.
        co_await seq_GrantPurchase(purchase.transactionId, *product, world.get(), home.get());
    }
}

}  // namespace tw
