/*
 * Checks the fruit shop's prices, line pay and planting slots, and the raising of achievement
 * classes, against tables of expected results. The rules are called directly, on plain values or a
 * SequenceData built inside the test, without an engine. Class-wide state is reset before and
 * after each test, which matters because one test reseeds the shared random generator.
 */
#include "home/fruits_shop_rules.h"

#include "engine/base/random.h"
#include "screens/score_goals.h"
#include "stage/sequence_data.h"
#include "tests/support/class_wide_state.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace tw {
namespace {

class FruitsShopRulesTest : public ::testing::Test {
protected:
    FruitsShopRulesTest() { testing::resetClassWideState(); }
    ~FruitsShopRulesTest() override { testing::resetClassWideState(); }
};

// Every stage's price stays in its band over many planting times, and one
// planting time gives one price however often it is asked.
TEST_F(FruitsShopRulesTest, AHarvestPaysWithinItsStagesBandAndTheSameTwice) {
    struct Case {
        int stage;
        int low, high;
    };
    const Case cases[] = {{0, 0, 0},   {1, 5, 9},   {2, 5, 14},  {3, 15, 19}, {4, 15, 19},
                          {5, 20, 29}, {6, 30, 54}, {7, 55, 74}, {8, 80, 119}, {9, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        int lowest = 1000, highest = -1;
        for (double t = 1.7e9; t < 1.7e9 + 400.0; t += 0.37) {
            const int price = FruitsShopRules::harvestPrice(t, c.stage);
            lowest = std::min(lowest, price);
            highest = std::max(highest, price);
            engine::Random::seed(12345);  // whatever the generator did in between
            EXPECT_EQ(FruitsShopRules::harvestPrice(t, c.stage), price);
        }
        // Equality on both ends demands more than staying in the band: the 1082 or so planting
        // times must also hit its lowest and highest price.
        EXPECT_EQ(lowest, c.low);
        EXPECT_EQ(highest, c.high);
    }
}

TEST_F(FruitsShopRulesTest, BingoLinesPayByTier) {
    const std::array<std::int32_t, 3> dust{7, 12, 20};
    struct Case {
        int lines, tier, pay;
    };
    // The pay is lines times the tier's dust, as 3 * 12 = 36 for tier 2. Tiers outside 1 to 3 take
    // the nearest one, so tier 0 pays 7 and tier 4 pays 20.
    const Case cases[] = {{2, 1, 14}, {3, 2, 36}, {1, 3, 20}, {0, 2, 0}, {1, 0, 7}, {1, 4, 20}};
    for (const Case& c : cases) EXPECT_EQ(FruitsShopRules::linePay(c.lines, c.tier, dust), c.pay) << c.lines << "@" << c.tier;
}

TEST_F(FruitsShopRulesTest, PlantingNeedsAStarDropAndAFreeSlot) {
    struct Case {
        const char* name;
        FruitKind tree1, tree2;
        int stardrops;
        std::optional<int> slot;
    };
    // Slot 1 wins when it is free, and a count of 0 or less gives no slot even with both free.
    const Case cases[] = {
        {"both free", FruitKind::Invalid, FruitKind::Invalid, 1, 1},
        {"tree 1 grows", FruitKind::Apple, FruitKind::Invalid, 2, 2},
        {"tree 2 grows", FruitKind::Invalid, FruitKind::Pear, 1, 1},
        {"both grow", FruitKind::Apple, FruitKind::Star, 3, std::nullopt},
        {"no star drop", FruitKind::Invalid, FruitKind::Invalid, 0, std::nullopt},
        {"a negative count", FruitKind::Invalid, FruitKind::Invalid, -1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SequenceData data;
        data.setTreeType(1, c.tree1);
        data.setTreeType(2, c.tree2);
        data.mStardrop = c.stardrops;
        EXPECT_EQ(FruitsShopRules::plantSlot(data), c.slot);
        // No plant time is set here, so a tree's kind alone decides this, whatever the star drops.
        EXPECT_EQ(FruitsShopRules::canHarvest(data, 1), c.tree1 != FruitKind::Invalid);
        EXPECT_EQ(FruitsShopRules::canHarvest(data, 2), c.tree2 != FruitKind::Invalid);
    }
}

// One class per category per call, 50 below class 5 and 100 from it;
// finished categories are left.
TEST_F(FruitsShopRulesTest, AchievementsRaiseOneClassEachAndReportThePay) {
    SequenceData data;
    (*data.mAchieveScore)[0] = 1000000;  // past classes 0..5 of category 0
    (*data.mAchieveClass)[0] = 4;
    (*data.mAchieveScore)[1] = 10;  // exactly class 0's goal
    (*data.mAchieveScore)[2] = 29;  // one short
    (*data.mAchieveScore)[4] = 500;
    (*data.mAchieveClass)[4] = 10;  // finished
    const std::int32_t money = data.getMoney();
    // Category 0 goes from class 4 to 5 and category 1 from 0 to 1, at 50 each. Category 0's score
    // would cover class 5 too, but that waits for the next call and pays 100.
    EXPECT_EQ(ScoreGoals::raiseAchievements(data), 50 + 50);
    EXPECT_EQ(data.getAchieveClass(0), 5);
    EXPECT_EQ(data.getAchieveClass(1), 1);
    EXPECT_EQ(data.getAchieveClass(2), 0);
    EXPECT_EQ(data.getMoney(), money) << "the caller pays";
    EXPECT_EQ(ScoreGoals::raiseAchievements(data), 100) << "class 5 raised the next time";
    EXPECT_EQ(ScoreGoals::raiseAchievements(data), 0);
}

}  // namespace
}  // namespace tw
