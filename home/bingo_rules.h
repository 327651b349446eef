#pragma once

#include "stage/bingo_type.h"

#include <array>
#include <cstdint>

namespace tw {

// The bingo board's arithmetic: tiers, goal numbers, goal texts and lines.
// Panels are numbered 0..8 row by row; the progress store keeps the board.
class BingoRules {
public:
    static constexpr int cPanels = 9;
    static constexpr int cCentre = 4;
    static constexpr int cCentreText = 29999;
    using Achieved = std::array<bool, cPanels>;

    // 1 below level 10, 2 from 10 to 19, 3 from 20.
    static int tierOf(std::int32_t level);
    // A kind a board can hold: ClearedStage to GotBerry.
    static bool isGoalKind(BingoType kind);
    // The goal number at the tier; the stage id for ClearedStageID, whose
    // counter only has to reach 1; 0 for a kind outside the goals.
    static std::int32_t goalNumber(BingoType kind, int tier, std::int32_t stageId);
    static std::int32_t neededScore(BingoType kind, std::int32_t goal);
    // The message holding the goal's text, "###" standing for its number.
    static int goalTextId(BingoType kind, std::int32_t goal);
    // Complete rows, columns and diagonals, 0..8.
    static int countLines(const Achieved& achieved);
};

}  // namespace tw
