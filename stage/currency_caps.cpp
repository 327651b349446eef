/*
 * Does the arithmetic on balances without storing any; the caller owns the values.
 */
#include "stage/currency_caps.h"

#include <algorithm>
#include <limits>

namespace tw {

std::int32_t CurrencyCaps::gain(std::int32_t balance, std::int32_t amount, std::int32_t cap) {
    const std::int64_t sum = std::int64_t{balance} + amount;
    const std::int64_t floor = std::numeric_limits<std::int32_t>::min();
    // A balance already above the cap also comes back as the cap.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, floor, cap));
}

std::int32_t CurrencyCaps::forDisplay(std::int32_t value, std::int32_t displayCap) {
    return std::min(value, displayCap);
}

void CurrencyCaps::useMoondust(std::int32_t& moondust, std::int32_t& moondustSP, std::int32_t amount) {
    if (moondustSP >= amount) {
        moondustSP -= amount;
        return;
    }
    // With 30 and 20 and an amount of 25, the second balance drops to 0 and the first pays 5,
    // leaving 25.
    moondust -= amount - moondustSP;
    moondustSP = 0;
}

}  // namespace tw
