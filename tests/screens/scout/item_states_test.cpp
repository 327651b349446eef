/*
 * Checks how refreshItemStates() turns two 64-bit masks, shop flags and owned decorations, into a
 * state, a sold-out mark and a lock icon for each shop slot. The result for empty masks serves as
 * the baseline. Bits are then set one at a time and the slots that differ from the baseline are
 * compared with a table, so an unintended side effect fails as well as a missing one. Cells are
 * written as tab and slot.
 */
#include "screens/scout/item_states.h"

#include "ball/decor_id.h"
#include "engine/base/enum_names.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tw {
namespace {

using Cell = std::pair<int, int>;
using Changes = std::map<Cell, std::uint8_t>;
constexpr std::uint8_t cA = ItemStates::cAvailable;
constexpr std::uint8_t cS = ItemStates::cSoldOut;
constexpr std::uint8_t cL = ItemStates::cLocked;

// The cells whose state differs from a refresh of a new player's progress.
Changes changesFrom(const ItemStates& base, const ItemStates& now) {
    Changes changes;
    for (int t = 0; t < ItemStates::cTabCount; ++t) {
        for (int i = 0; i < ItemStates::cSlotsPerTab; ++i) {
            // Stores the new state, so a table entry says what the slot turned into: sold out, or
            // available after being locked.
            if (now.states[t][i] != base.states[t][i]) changes[{t, i}] = now.states[t][i];
        }
    }
    return changes;
}

// A sold-out mark is exactly a sold-out state; an icon shows on every locked item.
void expectMarksFollowStates(const ItemStates& s, const std::string& where) {
    for (int t = 0; t < ItemStates::cTabCount; ++t) {
        for (int i = 0; i < ItemStates::cSlotsPerTab; ++i) {
            EXPECT_EQ(s.soldOutMarks[t][i], s.states[t][i] == cS) << where << " (" << t << ", " << i << ")";
            // Checked in one direction only, because a sold-out slot may show the icon too.
            if (s.states[t][i] == cL) {
                EXPECT_TRUE(s.lockIcons[t][i]) << where << " (" << t << ", " << i << ")";
            }
        }
    }
}

TEST(RefreshItemStates, ANewPlayerSeesTheLockedItemsOnly) {
    const ItemStates s = refreshItemStates(0, 0);
    Changes locked;
    for (int t = 0; t < ItemStates::cTabCount; ++t) {
        for (int i = 0; i < ItemStates::cSlotsPerTab; ++i) {
            // Collects whatever is not available, so a slot wrongly sold out would also break the
            // comparison with the expected locks.
            if (s.states[t][i] != cA) locked[{t, i}] = s.states[t][i];
            // For a new player the icon matches the locked state exactly, which is stricter than
            // the shared check below.
            EXPECT_EQ(s.lockIcons[t][i], s.states[t][i] == cL);
        }
    }
    Changes expected;
    for (Cell c : {Cell{4, 0}, {4, 1}, {4, 2}, {3, 0}, {3, 1}, {3, 3}, {3, 4}, {3, 7}, {3, 8}, {3, 9}, {3, 10},
                   {3, 11}, {3, 12}}) {
        expected[c] = cL;
    }
    EXPECT_EQ(locked, expected);
    expectMarksFollowStates(s, "new player");
}

TEST(RefreshItemStates, EachShopBitAloneChangesOnlyItsItems) {
    // Keyed by shop bit. A purchase sells out its own slot and may open others: bit 5 sells out
    // (3, 7) and makes (3, 8), (3, 9), (3, 10) and (3, 12) available. Bits without an entry must
    // change nothing.
    const std::map<int, Changes> expected{
        {14, {{{0, 0}, cS}}},
        {15, {{{0, 2}, cS}}},
        {32, {{{3, 0}, cS}}},
        {33, {{{3, 1}, cS}}},
        {0, {{{3, 2}, cS}, {{3, 3}, cA}}},
        {1, {{{3, 3}, cS}, {{3, 4}, cA}}},
        {2, {{{3, 4}, cS}}},
        {3, {{{3, 5}, cS}}},
        {4, {{{3, 6}, cS}, {{3, 7}, cA}}},
        {5, {{{3, 7}, cS}, {{3, 8}, cA}, {{3, 9}, cA}, {{3, 10}, cA}, {{3, 12}, cA}}},
        {6, {{{3, 8}, cS}}},
        {7, {{{3, 9}, cS}}},
        {8, {{{3, 10}, cS}}},
        {9, {{{3, 11}, cS}}},
        {10, {{{3, 12}, cS}}},
    };
    const ItemStates base = refreshItemStates(0, 0);
    for (int bit = 0; bit < 64; ++bit) {
        // The 1 is widened before the shift, since shifting a plain int by 32 or more is
        // undefined.
        const ItemStates s = refreshItemStates(std::uint64_t{1} << bit, 0);
        const auto found = expected.find(bit);
        EXPECT_EQ(changesFrom(base, s), found == expected.end() ? Changes{} : found->second) << "shop bit " << bit;
        expectMarksFollowStates(s, "shop bit " + std::to_string(bit));
    }
}

TEST(RefreshItemStates, EachDecorationAloneSellsOutOnlyItsItem) {
    // Several of these slots are available and others may not be, but owning the decoration ends
    // in sold out either way.
    const std::map<DecorID, Cell> expected{
        {DecorID::Hat_Academy, {2, 6}}, {DecorID::Hat_Helmet, {2, 7}},    {DecorID::Hat_Crown, {2, 8}},
        {DecorID::Hat_Silkhat, {2, 9}}, {DecorID::Hat_Straw, {2, 10}},    {DecorID::AngelWing, {2, 11}},
        {DecorID::EvilWing, {2, 12}},   {DecorID::Hat_Sunvisor, {2, 13}}, {DecorID::Hat_FlowerClown, {2, 14}},
        {DecorID::Hat_HW00, {4, 3}},    {DecorID::Hat_HW01, {4, 4}},      {DecorID::Hat_HW02, {4, 5}},
        {DecorID::Hat_Mini00, {4, 6}},  {DecorID::Hat_Mini01, {4, 7}},    {DecorID::Hat_Mini02, {4, 8}},
        {DecorID::Hat_Pumpkin, {4, 9}},
    };
    const ItemStates base = refreshItemStates(0, 0);
    for (int d = 0; d < 64; ++d) {
        const ItemStates s = refreshItemStates(0, std::uint64_t{1} << d);
        // Numbers without a table entry, such as the single hats of the set below, are expected to
        // leave the states untouched.
        const auto found = expected.find(static_cast<DecorID>(d));
        const Changes want = found == expected.end() ? Changes{} : Changes{{found->second, cS}};
        EXPECT_EQ(changesFrom(base, s), want)
            << "decoration " << d << " " << enumName(static_cast<DecorID>(d));
    }
}

TEST(RefreshItemStates, TheFiveHatsSellOutTheirSetOnlyTogether) {
    // Bits 9 to 13, one for each hat of the set in slot (2, 15).
    const std::uint64_t five = (1u << 9) | (1u << 10) | (1u << 11) | (1u << 12) | (1u << 13);
    EXPECT_EQ(refreshItemStates(0, five).states[2][15], cS);
    for (int missing = 9; missing <= 13; ++missing) {
        // Clears one bit at a time: without bit 9, for example, bits 10 to 13 remain and the set
        // can still be bought.
        EXPECT_EQ(refreshItemStates(0, five & ~(std::uint64_t{1} << missing)).states[2][15], cA) << missing;
    }
}

TEST(RefreshItemStates, ASoldOutItemKeepsTheIconAnEarlierStepShowed) {
    // Bit 32 sells out (3, 0), which is locked for a new player. The icon outlives the lock, so it
    // cannot be read as the state.
    const ItemStates bought = refreshItemStates(std::uint64_t{1} << 32, 0);
    EXPECT_EQ(bought.states[3][0], cS);
    EXPECT_TRUE(bought.lockIcons[3][0]);
    // Locked by bit 0's step, then sold out by bit 1's.
    const ItemStates skipped = refreshItemStates(std::uint64_t{1} << 1, 0);
    EXPECT_EQ(skipped.states[3][3], cS);
    EXPECT_TRUE(skipped.lockIcons[3][3]);
}

}  // namespace
}  // namespace tw
