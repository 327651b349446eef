/*
 * Pins how a bingo card's level moves from one day to the next and which challenges a new card
 * draws. The level rules are checked as a table of plain calls. The drawing is random, so it is
 * repeated over 200 seeds per level: each card must keep the rules for its cells, and the cards
 * together must use the whole range allowed at that level.
 */
#include "stage/bingo_card.h"

#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

namespace tw {
namespace {

TEST(BingoCard, TheLevelRisesForAFullCardAndFallsByTheDateDifference) {
    struct Case {
        const char* name;
        int level;
        bool full;
        int lastDate;
        int today;
        int next;
    };
    constexpr int cMax = std::numeric_limits<std::int32_t>::max();
    constexpr int cMin = std::numeric_limits<std::int32_t>::min();
    // The fall is the difference of the date numbers, not of days: 20240301 - 20240228 = 73, which
    // takes 5 to 0. The damaged rows sit at the int limits, where a plain subtraction or increment
    // would overflow.
    const Case cases[] = {
        {"full card, gap ignored", 5, true, 20240309, 20240311, 6},
        {"two days", 5, false, 20240309, 20240311, 3},
        {"across a month end: 73", 5, false, 20240228, 20240301, 0},
        {"never below 0", 0, false, 20240310, 20240311, 0},
        {"first start", 0, false, 0, 20240311, 0},
        {"damaged date", 5, false, cMin, 20240311, 0},
        {"damaged level", cMax, true, 20240310, 20240311, cMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BingoCard::nextLevel(c.level, c.full, c.lastDate, c.today), c.next);
    }
    EXPECT_EQ(BingoCard::dateNumber({2024, 3, 1}), 20240301);
}

TEST(BingoCard, ANewCardHoldsEachChallengeOnceAroundItsFixedCells) {
    struct Case {
        int level;
        int drawCount;
    };
    for (const Case c : {Case{0, 18}, Case{9, 18}, Case{10, 25}, Case{40, 25}}) {
        SCOPED_TRACE(c.level);
        std::set<int> seen;
        for (int seed = 0; seed < 200; ++seed) {
            engine::Random::seed(seed);
            const BingoCard::Types types = BingoCard::drawTypes(c.level);
            EXPECT_EQ(types[0], static_cast<int>(BingoType::ClearedStage));
            EXPECT_EQ(types[4], static_cast<int>(BingoType::Invalid));
            // Invalid counts as one of the distinct values, so it can stand only in cell 4.
            EXPECT_EQ(std::set<int>(types.begin(), types.end()).size(), types.size());
            for (const int type : types) {
                if (type == static_cast<int>(BingoType::Invalid)) continue;
                EXPECT_GE(type, 0);
                EXPECT_LT(type, c.drawCount);
                seen.insert(type);
            }
        }
        EXPECT_EQ(int(seen.size()), c.drawCount);  // every challenge of the range turns up
    }
    engine::Random::reset();
}

}  // namespace
}  // namespace tw
