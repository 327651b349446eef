/*
 * Checks the bingo card and the achievement counters kept in SequenceData. Tests get a store from
 * the progress fixture, overwrite its fields to set up a situation and then go through its
 * methods. checkNewDay compares the stored date with the local clock and either keeps the card or
 * replaces it, with the level adjusted and the counters emptied. The random generator is seeded so
 * that the new card can be predicted.
 */
#include "stage/sequence_data.h"

#include "engine/base/log.h"
#include "stage/bingo_card.h"
#include "tests/stage/progress_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace tw {
namespace {

using testing::ProgressTest;

class SequenceDataBingoTest : public ProgressTest {
protected:
    // A store mid-card: level 5, cells 0 and 2 achieved, counters running.
    SequenceData& storeOnCard(int lastDate) {
        SequenceData& store = startStore();
        store.mBingoDate = lastDate;
        store.mBingoLevel = 5;
        *store.mBingoType = {0, 3, 5, 7, -1, 9, 11, 13, 15};
        *store.mBingoList = {true, false, true, false, false, false, false, false, false};
        // A value other than 0 makes it visible whether a new card has emptied the counters.
        store.mBingoScore->fill(4);
        store.mMoondustCount = 3;
        return store;
    }
};

TEST_F(SequenceDataBingoTest, TheFirstStartMakesACard) {
    SequenceData& store = startStore();
    EXPECT_EQ(store.mBingoDate, 20240311);
    EXPECT_EQ(store.getBingoLevel(), 0);
    EXPECT_EQ(store.getBingoType(0), BingoType::ClearedStage);
    // Cell 4, the middle of the nine, has no task of its own.
    EXPECT_EQ(store.getBingoType(4), BingoType::Invalid);
    EXPECT_EQ(store.getBingoScore(BingoType::GotBuddy), 3);  // the starting members, after the refresh
}

TEST_F(SequenceDataBingoTest, CheckNewDayKeepsTheCardOnTheSameDayAndRenewsItLater) {
    struct Case {
        const char* name;
        int lastDate;
        engine::LocalDate today;
        bool fullCard;
        bool newCard;
        int level;
    };
    // An incomplete card loses levels and a full one gains a single level, however long the gap.
    // The drops fit a plain subtraction of the dates as numbers: 20240311 - 20240309 is 2, so 5
    // becomes 3, while 20240301 - 20240228 is 73, which stops at level 0 although only two
    // calendar days have passed.
    const Case cases[] = {
        {"same day", 20240311, {2024, 3, 11}, false, false, 5},
        {"clock went back", 20240312, {2024, 3, 11}, false, false, 5},
        {"a day skipped, card incomplete", 20240309, {2024, 3, 11}, false, true, 3},
        {"across a month end", 20240228, {2024, 3, 1}, false, true, 0},
        {"full card, two days later", 20240309, {2024, 3, 11}, true, true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        relaunch();
        SequenceData& store = storeOnCard(c.lastDate);
        if (c.fullCard) store.mBingoList->fill(true);
        // These are copies, so they keep the old card while checkNewDay changes the store.
        const auto typesBefore = *store.mBingoType;
        const auto listBefore = *store.mBingoList;
        engine::LocalClock::set(engine::LocalDateTime{c.today.year, c.today.month, c.today.day, 8, 0, 0, 0});
        engine::Random::seed(3);

        store.checkNewDay();
        // The date is renewed even when the card is kept, so after the clock went back the stored
        // day is the earlier one.
        EXPECT_EQ(store.mBingoDate, c.today.year * 10000 + c.today.month * 100 + c.today.day);
        EXPECT_EQ(store.getBingoLevel(), c.level);
        if (!c.newCard) {
            EXPECT_EQ(*store.mBingoType, typesBefore);
            EXPECT_EQ(*store.mBingoList, listBefore);
            EXPECT_EQ(store.getBingoScore(BingoType::HIO), 4);
            EXPECT_EQ(store.mMoondustCount, 3);
            continue;
        }
        // Seeding again with the same number replays the draw inside checkNewDay. The comparison
        // holds only if that call draws nothing before the card, and it also proves that the new
        // level was used and not the old 5.
        engine::Random::seed(3);
        EXPECT_EQ(*store.mBingoType, BingoCard::drawTypes(c.level));
        EXPECT_THAT(*store.mBingoList, ::testing::Each(false));
        EXPECT_THAT(*store.mBingoScore, ::testing::Each(0));
        EXPECT_EQ(store.mMoondustCount, 0);
    }
}

TEST_F(SequenceDataBingoTest, CellsCountersAndClasses) {
    SequenceData& store = startStore();
    // The result tells whether the cell was newly achieved, so a second call for the same cell
    // gives false.
    EXPECT_TRUE(store.achieveBingo(2));
    EXPECT_FALSE(store.achieveBingo(2));
    EXPECT_TRUE(store.isBingoAchived(2));

    // Without an amount the counter goes up by 1, so the two calls add up to 11.
    store.addBingoScore(BingoType::ShareGame);
    store.addBingoScore(BingoType::ShareGame, 10);
    EXPECT_EQ(store.getBingoScore(BingoType::ShareGame), 11);
    store.resetBingoScore(BingoType::ShareGame);
    EXPECT_EQ(store.getBingoScore(BingoType::ShareGame), 0);

    store.addAchieveScore(3, 250);
    EXPECT_EQ(store.getAchieveScore(3), 250);
    (*store.mAchieveClass)[1] = 9;
    // At 9 the class is not yet complete; one more addAchieveClass makes it so. The getter does
    // not go above 9, so a stored 12 reads as 9 and still counts as complete.
    EXPECT_FALSE(store.isAchievedAll(1));
    store.addAchieveClass(1);
    EXPECT_TRUE(store.isAchievedAll(1));
    (*store.mAchieveClass)[1] = 12;
    EXPECT_EQ(store.getAchieveClass(1), 9);
    EXPECT_TRUE(store.isAchievedAll(1));
}

// Cells and types can come from a damaged file; indices from callers.
TEST_F(SequenceDataBingoTest, OutOfRangeIndicesWarnAndReadZero) {
    SequenceData& store = startStore();
    (*store.mBingoType)[5] = 77;
    engine::LogCapture log;
    // Reading the damaged type gives 77 back without a warning; the methods that use it as an
    // index are the ones that object.
    const BingoType damaged = store.getBingoType(5);
    EXPECT_EQ(store.getBingoScore(damaged), 0);
    store.addBingoScore(damaged, 3);
    store.resetBingoScore(BingoType::Invalid);
    EXPECT_EQ(store.getBingoType(9), BingoType::Invalid);
    EXPECT_FALSE(store.isBingoAchived(-1));
    EXPECT_FALSE(store.achieveBingo(9));
    EXPECT_EQ(store.getAchieveScore(7), 0);
    store.addAchieveScore(-1, 5);
    EXPECT_EQ(store.getAchieveClass(7), 0);
    store.addAchieveClass(7);
    EXPECT_FALSE(store.isAchievedAll(-3));
    // One warning for each of the eleven calls after getBingoType(5). Those that return something
    // give 0, false or Invalid, and the others change nothing they could index.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 11);
    EXPECT_TRUE(log.contains("[SequenceData] getBingoScore: type 77 is out of range"));
    EXPECT_TRUE(log.contains("[SequenceData] achieveBingo: cell 9 is out of range"));
}

}  // namespace
}  // namespace tw
