#pragma once

#include <string_view>

namespace tw {

// The store transactions the game has granted, kept beside the store's own
// record in "<data folder>/store/granted", one id a line. An id goes in
// before its gains are saved and its transaction finished, so a purchase
// whose save failed is not granted again when the store hands it back
// unfinished in a later window. The cost: a run that stops between that
// failed save and the next good one loses the purchase's gains, the lesser
// fault of the two.
class GrantedTransactions {
public:
    static constexpr const char* cFileName = "granted";

    static bool contains(std::string_view transactionId);
    // False, logged, when the file could not be written.
    static bool add(std::string_view transactionId);
};

}  // namespace tw
