#pragma once

#include <array>
#include <cstdint>

namespace tw {

// What a refresh of the shop's items makes of the player's shop flags and
// owned decorations, apart from the buttons that show it.
struct ItemStates {
    static constexpr int cTabCount = 5;
    static constexpr int cSlotsPerTab = 20;

    static constexpr std::uint8_t cAvailable = 0;
    static constexpr std::uint8_t cSoldOut = 1;
    static constexpr std::uint8_t cLocked = 2;

    template <class T>
    using Grid = std::array<std::array<T, cSlotsPerTab>, cTabCount>;

    Grid<std::uint8_t> states{};
    // The "Locked" icon: once a step shows it, it stays for the refresh.
    Grid<bool> lockIcons{};
    // The button's name gave way to the sold-out text.
    Grid<bool> soldOutMarks{};

    void setSoldOut(int tab, int index);
    void setLocked(int tab, int index);
};

// The refresh's steps in order, a later one overriding an earlier one.
ItemStates refreshItemStates(std::uint64_t shopFlags, std::uint64_t decorFlags);

}  // namespace tw
