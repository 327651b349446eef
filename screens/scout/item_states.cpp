/*
 * Builds a grid of item states from two 64-bit masks, starting with every slot available and
 * applying the steps in a fixed order. Both setters overwrite the state, but each raises only its
 * own mark and clears neither, so a slot locked first and sold out later ends as sold out with its
 * lock icon still on.
 */
#include "screens/scout/item_states.h"

#include "ball/decor_id.h"

#include <cstddef>

namespace tw {

void ItemStates::setSoldOut(int tab, int index) {
    soldOutMarks[std::size_t(tab)][std::size_t(index)] = true;
    states[std::size_t(tab)][std::size_t(index)] = cSoldOut;
}

void ItemStates::setLocked(int tab, int index) {
    lockIcons[std::size_t(tab)][std::size_t(index)] = true;
    states[std::size_t(tab)][std::size_t(index)] = cLocked;
}

ItemStates refreshItemStates(std::uint64_t shopFlags, std::uint64_t decorFlags) {
    auto shop = [shopFlags](int bit) { return (shopFlags & (std::uint64_t{1} << bit)) != 0; };
    // The enum value is the bit position, so it has to lie in 0..63 for the shift to be defined.
    auto owns = [decorFlags](DecorID d) { return (decorFlags & (std::uint64_t{1} << int(d))) != 0; };
    ItemStates s;

    for (int i : {0, 1, 2}) s.setLocked(4, i);
    if (shop(14)) s.setSoldOut(0, 0);
    if (shop(15)) s.setSoldOut(0, 2);

    if (owns(DecorID::Hat_Academy)) s.setSoldOut(2, 6);
    if (owns(DecorID::Hat_Helmet)) s.setSoldOut(2, 7);
    // Owning all five of these also sells out the set of five.
    int ownedOfFive = 0;
    // The list follows the button order, Hat_Crown at 8 to EvilWing at 12, and index moves on for
    // unowned ones too.
    int index = 8;
    for (DecorID d : {DecorID::Hat_Crown, DecorID::Hat_Silkhat, DecorID::Hat_Straw, DecorID::AngelWing,
                      DecorID::EvilWing}) {
        if (owns(d)) {
            s.setSoldOut(2, index);
            ++ownedOfFive;
        }
        ++index;
    }
    if (owns(DecorID::Hat_Sunvisor)) s.setSoldOut(2, 13);
    if (owns(DecorID::Hat_FlowerClown)) s.setSoldOut(2, 14);
    if (ownedOfFive >= 5) s.setSoldOut(2, 15);

    index = 3;
    for (DecorID d : {DecorID::Hat_HW00, DecorID::Hat_HW01, DecorID::Hat_HW02, DecorID::Hat_Mini00,
                      DecorID::Hat_Mini01, DecorID::Hat_Mini02, DecorID::Hat_Pumpkin}) {
        if (owns(d)) s.setSoldOut(4, index);
        ++index;
    }

    // Tab 3 opens one item after another as each is bought.
    s.setLocked(3, 0);
    s.setLocked(3, 1);
    if (shop(32)) s.setSoldOut(3, 0);
    if (shop(33)) s.setSoldOut(3, 1);
    // A bit sells its item out, or else keeps the next one locked.
    auto soldOutOrLock = [&](int bit, int item, int next) {
        if (shop(bit)) {
            s.setSoldOut(3, item);
        } else {
            s.setLocked(3, next);
        }
    };
    // With bit 0 set, item 2 sells out and item 3 is left alone; with it clear, item 3 locks.
    soldOutOrLock(0, 2, 3);
    soldOutOrLock(1, 3, 4);
    if (shop(2)) s.setSoldOut(3, 4);
    if (shop(3)) s.setSoldOut(3, 5);
    soldOutOrLock(4, 6, 7);
    if (shop(5)) {
        s.setSoldOut(3, 7);
    } else {
        for (int i : {8, 9, 10, 12}) s.setLocked(3, i);
    }
    s.setLocked(3, 11);
    // Runs after the locks so that a set bit wins: bit 9 turns item 11, locked just above, into
    // sold out.
    index = 8;
    for (int bit : {6, 7, 8, 9, 10}) {
        if (shop(bit)) s.setSoldOut(3, index);
        ++index;
    }
    return s;
}

}  // namespace tw
