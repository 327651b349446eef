#pragma once

#include "engine/base/enum_names.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

#define STORE_STATUS_MEMBERS(X) X(Purchased) X(Cancelled) X(Failed)
TW_ENUM(StoreStatus, int, STORE_STATUS_MEMBERS)

// One answer of the store: what became of a purchase of `productId`.
struct StorePurchase {
    StoreStatus status = StoreStatus::Failed;
    std::string productId;
    std::string transactionId;  // empty unless Purchased

    friend bool operator==(const StorePurchase&, const StorePurchase&) = default;
};

// Local stand-in for the platform's in-app store: no network, no payment
// data, no money. Every answer reaches its callback through
// PlatformCallbacks. A Purchased transaction stays unfinished until the
// game calls finish; unfinished ones are kept in "<data folder>/store/",
// so they outlive a stopped run and come back through restore.
class StoreClient {
public:
    using PurchaseCallback = std::function<void(const StorePurchase&)>;
    using RestoreCallback = std::function<void(const std::vector<StorePurchase>&)>;

    static constexpr const char* cFolder = "store";
    static constexpr const char* cFileName = "unfinished";

    // The products the game sells; any other answers Failed.
    static void setProducts(std::vector<std::string> productIds);
    static void purchase(std::string_view productId, PurchaseCallback callback);
    // Unknown or already finished transactions are logged and ignored.
    static void finish(std::string_view transactionId);
    // Answers the Purchased transactions not yet finished, oldest first.
    static void restore(RestoreCallback callback);

    // Scripting, for tests and the runner; each stays until changed.
    static void setAnswerStatus(StoreStatus status);  // Purchased unless set
    static void setDelayFrames(int frames);           // beyond the earliest frame
    // A purchase is made but its answer never comes (restore still sees it).
    static void setSilent(bool silent);
    // Answers carry this product or transaction in place of their own: a
    // store that mixes up or repeats its deliveries.
    static void overrideAnswers(std::optional<std::string> productId, std::optional<std::string> transactionId);

    // Every request, in order: "products A,B", "purchase A", "finish T1", "restore".
    static const std::vector<std::string>& requests();
    static std::vector<StorePurchase> unfinished();
    // Forgets the scripting, the record and what is owed; the folder stays.
    static void reset();
};

}  // namespace engine
