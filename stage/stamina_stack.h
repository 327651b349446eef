#pragma once

#include "ball/fruit_kind.h"

#include <array>
#include <cstdint>

namespace tw {

// The stamina a game is played on: slot i holds the fruit that gave point
// i + 1, Invalid for a used point. The count reads -1 after useAll.
class StaminaStack {
public:
    static constexpr int cMaxStamina = 5;
    using Fruits = std::array<FruitKind, cMaxStamina>;

    // A full stack (or one set above full) is left alone with a warning;
    // below 0 only the count moves. False when nothing changed.
    static bool add(std::int32_t& stamina, Fruits& fruits, FruitKind kind);
    // Clears the slot of the point used; at 0 the count goes to -1 and no
    // slot is cleared.
    static void use(std::int32_t& stamina, Fruits& fruits);
    static void useAll(std::int32_t& stamina, Fruits& fruits);
};

}  // namespace tw
