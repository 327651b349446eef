#pragma once

#include "ball/fruit_kind.h"
#include "stage/sequence_data.h"

#include <cstddef>
#include <cstdint>

namespace tw::testing {

// What a save holds of the fruits shop: its two trees, star drops, bingo
// panels and progress bits.
struct FruitSave {
    const char* name;
    FruitKind tree1;
    double age1;  // seconds since planting
    FruitKind tree2;
    double age2;
    int stardrops;
    int bingoPanels;  // achieved, from panel 0
    std::uint64_t progress;
};

inline void writeFruitSave(SequenceData& data, const FruitSave& save, double now) {
    data.setTreeType(1, save.tree1);
    data.setTreePlantTime(1, now - save.age1);
    data.setTreeType(2, save.tree2);
    data.setTreePlantTime(2, now - save.age2);
    data.mStardrop = save.stardrops;
    for (int panel = 0; panel < 9; ++panel) (*data.mBingoList)[std::size_t(panel)] = panel < save.bingoPanels;
    data.mProgress = save.progress;
}

}  // namespace tw::testing
