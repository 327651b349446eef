#pragma once

#include "engine/base/local_clock.h"
#include "stage/bingo_type.h"

#include <array>
#include <cstdint>

namespace tw {

// The rules of the daily bingo card: how the level moves from one day to
// the next and how a new card is drawn. The progress store keeps the card.
class BingoCard {
public:
    static constexpr int cCellNum = 9;  // 3 x 3, row by row
    static constexpr int cFreeCell = 4;  // the centre, counted as achieved without a challenge
    // Levels below this draw from the first 18 challenges (ClearedStage to
    // GotFavorite); from it, all 25 (up to GotBerry).
    static constexpr int cWideDrawLevel = 10;
    static constexpr int cNarrowDrawCount = 18;
    static constexpr int cWideDrawCount = 25;

    using Types = std::array<std::int32_t, cCellNum>;

    // year * 10000 + month * 100 + day.
    static std::int32_t dateNumber(const engine::LocalDate& date);

    // The level on the first start of a later day: one up for a full card,
    // else down by the difference of the two date numbers (not the days
    // between them), never below 0.
    static std::int32_t nextLevel(std::int32_t level, bool cardFull, std::int32_t lastDate, std::int32_t today);

    // Cell 0 ClearedStage, the centre Invalid, every other cell a challenge
    // no earlier cell holds; draws from engine::Random in cell order.
    static Types drawTypes(std::int32_t level);
};

}  // namespace tw
