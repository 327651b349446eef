/*
 * Checks the sums of StageScoring: stage score, favourite-fruit bonus, experience, game score,
 * money reward and stuffed bonus. Several expected values depend on 32-bit float arithmetic and
 * the rounding after it, so moving a sum to double or reordering it can shift a result by one.
 */
#include "stage/stage_scoring.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using S = StageScoring;

TEST(StageScoringTest, StageScoresInThirtyTwoBitFloats) {
    struct Case {
        const char* name;
        StageTally tally;
        std::int32_t want;
    };
    // Rows with one miss keep the 5 % out, so that another factor shows alone: 3 fruits in 4 shots
    // make 6000, and 6300 with the 5 %. The star row is 15000 above the 3000 that two plain fruits
    // make.
    const Case cases[] = {
        {"one fruit, one shot, no miss", {.fruits = 1, .shots = 1}, 0},
        {"2 candies, 3 fruits, 2 shots, 1 miss", {.candies = 2, .fruits = 3, .shots = 2, .misses = 1}, 8320},
        {"no fruit: the -3000 is floored", {.candies = 10, .shots = 5, .misses = 2}, 0},
        {"no miss earns 5 %", {.fruits = 3, .shots = 4}, 6300},
        {"five misses earn the same", {.fruits = 3, .shots = 4, .misses = 5}, 6300},
        // 3000 x 1.2f is 3600.00014, which float32 rounds to the float above 3600.
        {"three shots", {.fruits = 2, .shots = 3, .misses = 1}, 3601},
        {"a star is a fruit and a star",
         {.fruits = 2, .stars = 1, .shots = 4, .misses = 1},
         18000},
        {"like bonus counts once",
         {.fruits = 2, .likeBonus = 750, .shots = 4, .misses = 1},
         3750},
        // 6000 x 1.2f lands just above 7200 in float32, so it rounds up.
        {"stuffed", {.fruits = 3, .shots = 4, .misses = 1, .stuffed = true, .stuffedBonus = 1.2f}, 7201},
        {"stuffed with a level-2 Hungry member",
         {.fruits = 3, .shots = 4, .misses = 1, .stuffed = true, .stuffedBonus = S::stuffedBonus(2)},
         7921},
    };
    for (const Case& c : cases) EXPECT_EQ(S::stageScore(c.tally), c.want) << c.name;
}

TEST(StageScoringTest, FavouriteFruitRatesTakeTheBestMember) {
    S::FruitRates rates{};
    const auto member = [](SkillID skill, int skillLevel) {
        CharaRecord record;
        record.skill = skill;
        record.skillLevel = skillLevel;
        return record;
    };
    S::raiseRate(rates, member(SkillID::Starholic, 3));
    S::raiseRate(rates, member(SkillID::Appleholic, 2));
    S::raiseRate(rates, member(SkillID::Appleholic, 1));  // lower: kept at level 2's
    S::raiseRate(rates, member(SkillID::Strawholic, 1));
    // Hungry favours none of the fruits checked below: Banana and Pumpkin still earn 0.
    S::raiseRate(rates, member(SkillID::Hungry, 3));

    // floor(0.13 x 15000) in float32 is 1949, not 1950.
    EXPECT_EQ(S::likeBonusOf(FruitKind::Star, rates), 1949);
    EXPECT_EQ(S::likeBonusOf(FruitKind::Apple, rates), 1500);
    EXPECT_EQ(S::likeBonusOf(FruitKind::Berry, rates), 750);
    EXPECT_EQ(S::likeBonusOf(FruitKind::Banana, rates), 0);
    EXPECT_EQ(S::likeBonusOf(FruitKind::Pumpkin, rates), 0);
    EXPECT_EQ(S::likeBonusOf(FruitKind::Invalid, rates), 0);
    EXPECT_EQ(S::favouriteFruit(SkillID::Mikanholic), FruitKind::Mikan);
    EXPECT_EQ(S::favouriteFruit(SkillID::Dash), FruitKind::Invalid);
}

TEST(StageScoringTest, ExperienceFallsFromAThousandToNothingAtTwenty) {
    // Steps of 50 but for two places: level 11 gives 499, not 500, and level 20 drops from 100
    // straight to 0. Exact integer steps would fail at level 11.
    const std::int32_t want[] = {1000, 950, 900, 850, 800, 750, 700, 650, 600, 550,
                                 499,  450, 400, 350, 300, 250, 200, 150, 100, 0};
    for (int level = 1; level <= 20; ++level) {
        EXPECT_EQ(S::expGain(level), want[level - 1]) << "level " << level;
    }
}

TEST(StageScoringTest, GameScoreAndReward) {
    // 8320 x 1.01 x 1.03 = 8655.296, taken up to 8656. The level's share stops growing at 30, so
    // level 40 gives 8320 x 1.3 x 1.03 = 11140.48, taken up to 11141.
    EXPECT_EQ(S::gameScore(1, 8320, 3), 8656);
    EXPECT_EQ(S::gameScore(40, 8320, 3), 11141);
    EXPECT_EQ(S::gameScore(40, 8320, 3), S::gameScore(30, 8320, 3));
    EXPECT_EQ(S::gameScore(40, 10000, 0), 13000);
    EXPECT_EQ(S::gameScore(0, 0, 60), 0);

    // One for each 10000 begun: 10000 gives 1, 11141 already gives 2.
    EXPECT_EQ(S::moneyReward(12345), 2);
    EXPECT_EQ(S::moneyReward(10000), 1);
    EXPECT_EQ(S::moneyReward(0), 0);
    EXPECT_EQ(S::moneyReward(11141), 2);
}

TEST(StageScoringTest, StuffedBonusByHungrySkillLevel) {
    EXPECT_EQ(S::stuffedBonus(0), 1.2f);
    // Added up in float here too, because the comparison is exact. Level 2 is covered by the score
    // test, where 6000 x about 1.32 comes to 7921; level 7 falls back to the plain 1.2.
    EXPECT_EQ(S::stuffedBonus(1), 1.2f + 0.10f);
    EXPECT_EQ(S::stuffedBonus(3), 1.2f + 0.15f);
    EXPECT_EQ(S::stuffedBonus(7), 1.2f);
}

}  // namespace
}  // namespace tw
