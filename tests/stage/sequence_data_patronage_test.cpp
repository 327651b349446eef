/*
 * Checks the patronage counter: its sum, the VIP limit it decides, its upper bound and its place
 * in the save record.
 */
#include "tests/stage/progress_fixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace tw {
namespace {

class PatronageTest : public testing::ProgressTest {};

TEST_F(PatronageTest, AVipIsAPatronAboveTwoAndTheCounterNeverWraps) {
    SequenceData& store = startStore();
    EXPECT_EQ(store.getPatronage(), 0);
    // The rows share one store, so each total builds on the row before: 0 + 2, + 1, - 1, + 10
    // gives 12.
    for (auto [amount, total, vip] : {std::tuple{2, 2, false}, {1, 3, true}, {-1, 2, false}, {10, 12, true}}) {
        store.addPatronage(amount);
        EXPECT_EQ(store.getPatronage(), total);
        EXPECT_EQ(store.isVIP(), vip) << total;
    }
    // Added to 12, this would overflow, so the counter must stop at the maximum.
    store.addPatronage(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store.getPatronage(), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(store.isVIP());
}

TEST_F(PatronageTest, TheCounterIsSavedInTheRecordsReservedNumber) {
    SequenceData& store = startStore();
    store.addPatronage(5);
    ASSERT_TRUE(store.SaveData());
    EXPECT_EQ(SaveDataManager::mScoreData.mReservedInt1, 5);
    relaunch();
    EXPECT_EQ(startStore().getPatronage(), 5);
}

}  // namespace
}  // namespace tw
