/*
 * Checks the goal table with its rewards and texts, the looks of the end marks, and the payout
 * made by grantAchievements(). The first two tests call static functions on plain values. The
 * payout test works on a progress store, where the class of an achievement selects both its next
 * goal and its reward, and a payout raises that class.
 */
#include "screens/score_goals.h"

#include "core/game_utility_text.h"
#include "tests/stage/progress_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

TEST(ScoreGoals, GoalsRewardsAndTextsFollowTheTable) {
    EXPECT_EQ(ScoreGoals::goalOf(0, 0), 100000);
    EXPECT_EQ(ScoreGoals::goalOf(0, 9), 5000000);
    EXPECT_EQ(ScoreGoals::goalOf(3, 9), 999999);
    EXPECT_EQ(ScoreGoals::cScoreAchieve[5], ScoreGoals::cScoreAchieve[6]);
    EXPECT_EQ(ScoreGoals::goalOf(1, 12), 9999) << "past the last class reads the last";
    EXPECT_EQ(ScoreGoals::rewardOf(4), 50);
    EXPECT_EQ(ScoreGoals::rewardOf(5), 100);

    struct Text {
        std::string got;
        const char* expected;
    };
    // Progress is coloured as soon as the value reaches the goal, so 99 of 100 stays plain and 100
    // of 100 does not. Distances stay in metres up to and including 10,000; beyond that whole
    // kilometres are shown and the rest is cut off, so 10999 gives 10 km.
    const Text texts[] = {
        {ScoreGoals::progressText(99, 100), "99 / 100"},
        {ScoreGoals::progressText(100, 100), "<color=#FFA7C6>100 / 100</color>"},
        {ScoreGoals::progressText(12345, 10000), "<color=#FFA7C6>12,345 / 10,000</color>"},
        {ScoreGoals::distanceText(10000.0f), "10,000 m"},
        {ScoreGoals::distanceText(10999.0f), "10 km"},
        {ScoreGoals::distanceText(2500.0f), "2,500 m"},
        {ScoreGoals::distanceText(0.0f), "0 m"},
    };
    for (const Text& t : texts) EXPECT_EQ(t.got, t.expected);
}

TEST(ScoreGoals, EndMarksHaveThreeLooks) {
    const engine::Color white = GameUtility::colorFromHex(0xFFFFFF, 255);
    const ScoreGoals::ENDLook flagged = ScoreGoals::endLook(true, false);
    EXPECT_EQ(flagged.mark, white);
    EXPECT_EQ(flagged.label, GameUtility::colorFromHex(0x82EF46, 255));
    EXPECT_TRUE(flagged.flag);
    const ScoreGoals::ENDLook cleared = ScoreGoals::endLook(false, true);
    EXPECT_EQ(cleared.mark, white);
    EXPECT_EQ(cleared.label, GameUtility::colorFromHex(0xB2B2B2, 255));
    EXPECT_FALSE(cleared.flag);
    // With neither argument set the mark stays white-independent of the flag and is drawn at
    // reduced opacity.
    const ScoreGoals::ENDLook far = ScoreGoals::endLook(false, false);
    EXPECT_FLOAT_EQ(far.mark.a, 160.0f / 255.0f);
    EXPECT_FALSE(far.flag);
}

class ScoreGoalsGrantTest : public testing::ProgressTest {};

TEST_F(ScoreGoalsGrantTest, ClosingPaysEachReachedGoalOnceAndRaisesItsClassByOne) {
    SequenceData& data = startStore();
    // Class 4 also selects the reward, rewardOf(4) = 50; class 5 below pays 100.
    for (int i = 0; i < 4; ++i) data.addAchieveClass(1);  // class 4: goal 1000
    data.addAchieveScore(1, 1000);
    for (int i = 0; i < 5; ++i) data.addAchieveClass(2);  // class 5: goal 5000
    data.addAchieveScore(2, 999999);                        // past several goals
    data.addAchieveScore(5, 99);                            // one short
    // Taken before the payout so that the checks compare differences and do not depend on the
    // starting amounts.
    const std::int32_t money = data.getMoney();
    const std::int32_t stardust = data.getAchieveScore(3);

    ScoreGoals::grantAchievements(data);
    EXPECT_EQ(data.getMoney(), money + 50 + 100);
    EXPECT_EQ(data.getAchieveClass(1), 5);
    EXPECT_EQ(data.getAchieveClass(2), 6) << "one class per closing";
    EXPECT_EQ(data.getAchieveClass(5), 0);
    EXPECT_EQ(data.getAchieveScore(3), stardust + 150) << "the money counts toward the stardust goal";

    // A second closing goes on from the raised classes. Achievement 2 still exceeds its next goal
    // and moves from 6 to 7, while achievement 1 has to wait for a higher score.
    ScoreGoals::grantAchievements(data);
    EXPECT_EQ(data.getAchieveClass(2), 7);
    EXPECT_EQ(data.getAchieveClass(1), 5) << "1000 is below class 5's 1500";
}

}  // namespace
}  // namespace tw
