#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace tw {

class SequenceData;

// The fruits keeper's sums and checks, apart from the scene: what a
// harvest pays, what bingo lines pay, and whether a tree can be planted or
// harvested at all.
namespace FruitsShopRules {

inline constexpr int cReminderDelay = 10800;  // seconds from planting to the reminder
inline constexpr int cTreeLostPercent = 10;   // chance a harvest takes the tree

// A stage's price band, base + 0 .. spread - 1; {0, 0} outside stages 1..8.
struct PriceBand {
    int base = 0;
    int spread = 0;
};
PriceBand priceBand(int stage);

// Seeds the shared generator from the planting time, then draws the price:
// the same planting time at the same stage always pays the same.
int harvestPrice(double plantTime, int stage);

// Lines times the tier's entry of lineDust (tiers 1..3); a tier outside
// reads as the nearest.
int linePay(int lines, int tier, const std::array<std::int32_t, 3>& lineDust);

// The slot, 1 or 2, a new tree goes into; none without a star drop or
// with both trees growing.
std::optional<int> plantSlot(const SequenceData& data);
bool canHarvest(const SequenceData& data, int slot);

}  // namespace FruitsShopRules
}  // namespace tw
