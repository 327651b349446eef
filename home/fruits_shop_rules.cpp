/*
 * Prices harvests and bingo lines and tells which tree slots can be used. harvestPrice seeds from
 * the planting time and then draws within the band that priceBand gives for the stage.
 */
#include "home/fruits_shop_rules.h"

#include "engine/base/random.h"
#include "engine/base/rounding.h"
#include "stage/sequence_data.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tw::FruitsShopRules {
namespace {

constexpr double cPriceSeeds = 1000.0;  // planting times fold onto this many seconds

}  // namespace

PriceBand priceBand(int stage) {
    static constexpr std::array<PriceBand, 8> cBands{{{5, 5}, {5, 10}, {15, 5}, {15, 5}, {20, 10}, {30, 25}, {55, 20}, {80, 40}}};
    // Stage 0 has no row, so the table is indexed by stage - 1; stage 8 reads {80, 40}, a price of
    // 80 to 119.
    if (stage < 1 || stage > int(cBands.size())) return {};
    return cBands[std::size_t(stage - 1)];
}

int harvestPrice(double plantTime, int stage) {
    engine::Random::seed(engine::saturatingToInt(std::fmod(plantTime, cPriceSeeds) * 100.0));
    const PriceBand band = priceBand(stage);
    // An empty band pays 0 without a draw, though the generator has been reseeded by then.
    if (band.spread == 0) return 0;
    return band.base + engine::Random::range(0, band.spread);
}

int linePay(int lines, int tier, const std::array<std::int32_t, 3>& lineDust) {
    // With pays of {10, 20, 30}, two lines at tier 5 read the third entry and give 60.
    const int at = std::clamp(tier, 1, int(lineDust.size())) - 1;
    return lines * lineDust[std::size_t(at)];
}

std::optional<int> plantSlot(const SequenceData& data) {
    if (data.getStardrop() <= 0) return std::nullopt;
    if (data.getTreeType(1) == FruitKind::Invalid) return 1;
    if (data.getTreeType(2) == FruitKind::Invalid) return 2;
    return std::nullopt;
}

// Looks only at whether the slot holds a tree, not at its stage.
bool canHarvest(const SequenceData& data, int slot) { return data.getTreeType(slot) != FruitKind::Invalid; }

}  // namespace tw::FruitsShopRules
