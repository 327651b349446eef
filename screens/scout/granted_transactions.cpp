/*
 * Keeps a list of transaction ids in one text file and rereads it on each call, so no copy is held
 * in memory. Adding looks for the id first, then rewrites the whole file with one more line at its
 * end.
 */
#include "screens/scout/granted_transactions.h"

#include "engine/base/log.h"
#include "engine/platform/store_client.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_store.h"

#include <sstream>
#include <string>
#include <vector>

namespace tw {
namespace {

engine::FileStore folder() { return engine::FileStore(engine::DataFolder::current() / engine::StoreClient::cFolder); }

std::string readText() {
    const engine::FileStore files = folder();
    if (!files.exists(GrantedTransactions::cFileName)) return {};
    const std::vector<std::uint8_t> bytes = files.read(GrantedTransactions::cFileName).valueOr({});
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

bool GrantedTransactions::contains(std::string_view transactionId) {
    std::istringstream in(readText());
    // Whole lines are compared, so an id that is only the beginning of a listed one does not
    // match.
    for (std::string id; std::getline(in, id);) {
        if (id == transactionId) return true;
    }
    return false;
}

bool GrantedTransactions::add(std::string_view transactionId) {
    // An id already listed counts as success and leaves the file untouched.
    if (contains(transactionId)) return true;
    const std::string text = readText() + std::string(transactionId) + "\n";
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    if (engine::Status written = folder().write(cFileName, bytes); !written) {
        engine::Log::error("[GrantedTransactions] transaction " + std::string(transactionId) +
                           " could not be recorded as granted: " + written.error());
        return false;
    }
    return true;
}

}  // namespace tw
