/*
 * Holds the card rules as functions without state: the caller passes in level and dates and stores
 * what comes back.
 */
#include "stage/bingo_card.h"

#include "engine/base/random.h"

#include <algorithm>
#include <limits>

namespace tw {

std::int32_t BingoCard::dateNumber(const engine::LocalDate& date) {
    // 5 March 2024 becomes 20240305, so a later date always has the larger number.
    return date.year * 10000 + date.month * 100 + date.day;
}

std::int32_t BingoCard::nextLevel(std::int32_t level, bool cardFull, std::int32_t lastDate, std::int32_t today) {
    // 64-bit, so a damaged level or date on file cannot overflow.
    const std::int64_t next = cardFull ? std::int64_t{level} + 1
                                       : std::int64_t{level} - (std::int64_t{today} - std::int64_t{lastDate});
    // From level 5, 20240131 to 20240201 is a difference of 70, so -65 is raised to 0.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(next, 0, std::numeric_limits<std::int32_t>::max()));
}

BingoCard::Types BingoCard::drawTypes(std::int32_t level) {
    const int count = level < cWideDrawLevel ? cNarrowDrawCount : cWideDrawCount;
    Types types{};
    for (int cell = 0; cell < cCellNum; ++cell) {
        std::int32_t type = static_cast<std::int32_t>(BingoType::ClearedStage);
        if (cell == cFreeCell) {
            type = static_cast<std::int32_t>(BingoType::Invalid);
        } else if (cell > 0) {
            // Only cells already filled are searched. At most eight values are taken and at least
            // 18 can be drawn, so the loop finds a free one.
            const auto taken = [&](std::int32_t t) { return std::find(types.begin(), types.begin() + cell, t) != types.begin() + cell; };
            do {
                type = engine::Random::range(0, count);
            } while (taken(type));
        }
        types[static_cast<std::size_t>(cell)] = type;
    }
    return types;
}

}  // namespace tw
