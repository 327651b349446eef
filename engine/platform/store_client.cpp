/*
 * Answers in-app purchases from scripted state inside the process. Requests are recorded in one
 * shared state object, while unfinished transactions live in a small text file that is read afresh
 * for each operation and rewritten whole for each change. purchase writes its transaction before
 * the answer is posted, so a run that stops before the callback can still find it through restore;
 * finish takes it out again. Products have to be set first, since a purchase of an unlisted one is
 * answered as Failed.
 */
#include "engine/platform/store_client.h"

#include "engine/base/log.h"
#include "engine/platform/platform_callbacks.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_store.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view cSource = "StoreClient";

struct StoreState {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::set<std::string, std::less<>> products;
    StoreStatus answerStatus = StoreStatus::Purchased;
    int delayFrames = 0;
    bool silent = false;
    // Replaces the product in an answer of any status, whereas answerTransaction counts only for
    // Purchased ones.
    std::optional<std::string> answerProduct;
    std::optional<std::string> answerTransaction;
    std::vector<std::string> requests;
};

StoreState& state() {
    static StoreState s;
    return s;
}

// What the folder keeps: the next transaction number and the unfinished
// transactions, one "id product" a line after a "next N" line.
struct Ledger {
    long next = 1;
    std::vector<StorePurchase> unfinished;
};

FileStore folder() { return FileStore(DataFolder::current() / StoreClient::cFolder); }

Ledger readLedger() {
    Ledger ledger;
    FileStore files = folder();
    // No file yet, or one that cannot be read, gives an empty ledger that numbers from 1.
    if (!files.exists(StoreClient::cFileName)) return ledger;
    Result<std::vector<std::uint8_t>> bytes = files.read(StoreClient::cFileName);
    if (!bytes) return ledger;
    std::istringstream in(std::string(bytes.value().begin(), bytes.value().end()));
    std::string word;
    // The header must parse before any entry is believed; a bad one drops the entries with it.
    if (!(in >> word >> ledger.next) || word != "next" || ledger.next < 1) {
        Log::warning("[StoreClient] the unfinished transactions are unreadable; starting without them");
        return Ledger{};
    }
    std::string id;
    std::string product;
    while (in >> id >> product) ledger.unfinished.push_back({StoreStatus::Purchased, product, id});
    return ledger;
}

void writeLedger(const Ledger& ledger) {
    // With next at 3 and two open purchases the text is "next 3", "T1 A", "T2 B", one to a line.
    // Entries keep their order, which is how restore gives the oldest first.
    std::string text = "next " + std::to_string(ledger.next) + "\n";
    for (const StorePurchase& p : ledger.unfinished) text += p.transactionId + " " + p.productId + "\n";
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    if (Status written = folder().write(StoreClient::cFileName, bytes); !written) {
        Log::error("[StoreClient] the unfinished transactions were not kept: " + written.error());
    }
}

bool isUnfinished(const Ledger& ledger, std::string_view transactionId) {
    return std::any_of(ledger.unfinished.begin(), ledger.unfinished.end(),
                       [transactionId](const StorePurchase& p) { return p.transactionId == transactionId; });
}

// A word each: ids with white space would not read back.
bool isWord(std::string_view text) {
    return !text.empty() && std::none_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; });
}

StorePurchase makeAnswer(std::string_view productId) {
    StoreState& s = state();
    StorePurchase answer{s.answerStatus, std::string(productId), ""};
    // Overrides the scripted status, so an unlisted product fails even while the script says
    // Purchased.
    if (!s.products.contains(productId) || !isWord(productId)) answer.status = StoreStatus::Failed;
    if (answer.status == StoreStatus::Purchased) {
        Ledger ledger = readLedger();
        // The argument of value_or is evaluated even when an override is set, so the number is
        // used up either way: with next at 4 and the override "T1", the answer carries T1 and the
        // next ordinary purchase gets T5.
        answer.transactionId = s.answerTransaction.value_or("T" + std::to_string(ledger.next++));
        // Replaced before the entry is stored, so restore later reports the same product as the
        // answer did.
        if (s.answerProduct) answer.productId = *s.answerProduct;
        // A repeated id keeps its first entry and adds no second one, though the answer still goes
        // out.
        if (!isUnfinished(ledger, answer.transactionId)) ledger.unfinished.push_back(answer);
        writeLedger(ledger);
    } else if (s.answerProduct) {
        answer.productId = *s.answerProduct;
    }
    return answer;
}

int nonNegative(int frames) {
    if (frames >= 0) return frames;
    Log::warning("[StoreClient] negative delay " + std::to_string(frames) + "; using 0");
    return 0;
}

}  // namespace

void StoreClient::setProducts(std::vector<std::string> productIds) {
    StoreState& s = state();
    std::string list;
    s.products.clear();
    for (std::string& id : productIds) {
        // The text is taken before the move below leaves the id unspecified. A duplicate shows
        // twice in the record but once in the set.
        list += (list.empty() ? "" : ",") + id;
        s.products.insert(std::move(id));
    }
    s.requests.push_back("products " + list);
}

void StoreClient::purchase(std::string_view productId, PurchaseCallback callback) {
    StoreState& s = state();
    s.requests.push_back("purchase " + std::string(productId));
    // Has to come before the silent check: the transaction is written even when no answer will be
    // posted.
    StorePurchase answer = makeAnswer(productId);
    if (s.silent) return;
    // The answer and the delay are fixed now; changing the script afterwards does not alter an
    // answer already posted.
    PlatformCallbacks::post(cSource, s.delayFrames, [answer = std::move(answer), callback = std::move(callback)] {
        if (callback) callback(answer);
    });
}

void StoreClient::finish(std::string_view transactionId) {
    state().requests.push_back("finish " + std::string(transactionId));
    Ledger ledger = readLedger();
    if (!isUnfinished(ledger, transactionId)) {
        Log::warning("[StoreClient] finish of " + std::string(transactionId) + ", which is not unfinished");
        return;
    }
    std::erase_if(ledger.unfinished, [transactionId](const StorePurchase& p) { return p.transactionId == transactionId; });
    writeLedger(ledger);
}

void StoreClient::restore(RestoreCallback callback) {
    StoreState& s = state();
    s.requests.emplace_back("restore");
    // As the folder reads when the answer arrives: a finish in between counts.
    PlatformCallbacks::post(cSource, s.delayFrames, [callback = std::move(callback)] {
        if (callback) callback(readLedger().unfinished);
    });
}

void StoreClient::setAnswerStatus(StoreStatus status) { state().answerStatus = status; }

void StoreClient::setDelayFrames(int frames) { state().delayFrames = nonNegative(frames); }

void StoreClient::setSilent(bool silent) { state().silent = silent; }

void StoreClient::overrideAnswers(std::optional<std::string> productId, std::optional<std::string> transactionId) {
    // Both are replaced together, so passing nullopt for one clears its earlier override.
    state().answerProduct = std::move(productId);
    state().answerTransaction = std::move(transactionId);
}

// Refers to the live list: later requests appear in it and reset empties it.
const std::vector<std::string>& StoreClient::requests() { return state().requests; }

std::vector<StorePurchase> StoreClient::unfinished() { return readLedger().unfinished; }

void StoreClient::reset() {
    PlatformCallbacks::cancel(cSource);
    // The numbering lives in the file and carries on: after T1 and T2, the first purchase
    // following a reset is T3.
    state() = StoreState{};
}

}  // namespace engine
