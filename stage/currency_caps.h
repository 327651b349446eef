#pragma once

#include <cstdint>

namespace tw {

// Caps of the player's balances. Gains are cut at the cap; uses are not
// floored (callers test the balance before they spend). The display caps
// are the widths of the UI's number fields.
class CurrencyCaps {
public:
    static constexpr std::int32_t cMaxMoney = 9999999;
    static constexpr std::int32_t cMaxMoondust = 99999;
    static constexpr std::int32_t cMaxDrink = 999;  // drinks, star drops and retry bells
    static constexpr std::int32_t cMaxEventItem = 999;
    static constexpr std::int32_t cMoneyDisplayMax = 99999;
    static constexpr std::int32_t cMoondustDisplayMax = 999;
    static constexpr std::int32_t cDrinkDisplayMax = 99;  // drinks and retry bells

    // min(balance + amount, cap); a sum past the int32 range saturates
    // instead of wrapping.
    static std::int32_t gain(std::int32_t balance, std::int32_t amount, std::int32_t cap);
    static std::int32_t forDisplay(std::int32_t value, std::int32_t displayCap);
    // Spends the second balance first, then the rest from the first.
    static void useMoondust(std::int32_t& moondust, std::int32_t& moondustSP, std::int32_t amount);
};

}  // namespace tw
