/*
 * Pins the bingo rules with tables of inputs and expected results. The rules feed each other: a
 * level gives a tier, a kind and tier give a goal number, and that number decides the score needed
 * and the text shown. Finished lines are counted separately, from the set of achieved panels. The
 * calls are static and the tests share no state.
 */
#include "home/bingo_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw {
namespace {

TEST(BingoRules, TierFollowsTheLevel) {
    // The pairs sit on both sides of each step, 9 and 10, then 19 and 20. Level 99 shows that the
    // tier stops at 3 instead of rising every ten levels.
    for (auto [level, tier] : std::vector<std::pair<int, int>>{{0, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {99, 3}}) {
        EXPECT_EQ(BingoRules::tierOf(level), tier) << level;
    }
}

TEST(BingoRules, EachKindsGoalAtEachTier) {
    struct Case {
        BingoType kind;
        // Indexed by tier - 1, since tiers start at 1.
        std::array<int, 3> goals;
    };
    const std::vector<Case> cases = {
        {BingoType::ClearedStage, {10, 20, 30}},   {BingoType::ClearedInaRow, {8, 16, 24}},
        {BingoType::ClearedInTwo, {4, 8, 12}},     {BingoType::ClearedInThree, {6, 12, 18}},
        {BingoType::HIO, {1, 3, 5}},               {BingoType::MaxScore, {300000, 400000, 500000}},
        {BingoType::GotBuddy, {1, 2, 3}},          {BingoType::GotStardrop, {1, 1, 1}},
        {BingoType::HarvestFruits, {1, 2, 3}},     {BingoType::GotFruits, {15, 30, 45}},
        {BingoType::GotApple, {4, 8, 12}},         {BingoType::GotBanana, {4, 8, 12}},
        {BingoType::GotPear, {4, 8, 12}},          {BingoType::GotCherry, {4, 8, 12}},
        {BingoType::UseSkill, {20, 40, 60}},       {BingoType::GotStardusts, {50, 75, 100}},
        {BingoType::Gameover, {1, 2, 3}},          {BingoType::GotFavorite, {4, 8, 12}},
        {BingoType::UseDash, {6, 12, 18}},         {BingoType::UseGlider, {6, 12, 18}},
        {BingoType::BigBuddyPlay, {10, 20, 30}},   {BingoType::SmallBuddyPlay, {10, 20, 30}},
        {BingoType::ShareGame, {1, 1, 1}},         {BingoType::GotBerry, {4, 8, 12}},
        {BingoType::Invalid, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (int tier = 1; tier <= 3; ++tier) {
            // The 40 is the stage number. None of these kinds takes its goal from it; the stage
            // goal tested below does.
            EXPECT_EQ(BingoRules::goalNumber(c.kind, tier, 40), c.goals[std::size_t(tier - 1)])
                << int(c.kind) << " tier " << tier;
            // For these kinds the score needed is the goal itself, down to 0 for Invalid.
            EXPECT_EQ(BingoRules::neededScore(c.kind, c.goals[std::size_t(tier - 1)]), c.goals[std::size_t(tier - 1)]);
        }
    }
    // A number outside the table gives goal 0, as Invalid does, and isGoalKind refuses both.
    EXPECT_EQ(BingoRules::goalNumber(static_cast<BingoType>(25), 1, 40), 0);
    EXPECT_FALSE(BingoRules::isGoalKind(static_cast<BingoType>(25)));
    EXPECT_FALSE(BingoRules::isGoalKind(BingoType::Invalid));
    EXPECT_TRUE(BingoRules::isGoalKind(BingoType::GotBerry));
}

TEST(BingoRules, TheStageGoalShowsItsStageAndIsMetByOneClear) {
    EXPECT_EQ(BingoRules::goalNumber(BingoType::ClearedStageID, 2, 34), 34);
    // The shown number and the needed score part ways here: 34 names the stage, and using it as
    // the score would ask for 34 clears.
    EXPECT_EQ(BingoRules::neededScore(BingoType::ClearedStageID, 34), 1);
}

TEST(BingoRules, RepeatedGoalsUseTheirPluralText) {
    EXPECT_EQ(BingoRules::goalTextId(BingoType::HIO, 1), 20004);
    EXPECT_EQ(BingoRules::goalTextId(BingoType::HIO, 3), 21004);
    EXPECT_EQ(BingoRules::goalTextId(BingoType::HarvestFruits, 1), 20009);
    EXPECT_EQ(BingoRules::goalTextId(BingoType::HarvestFruits, 2), 21009);
    // Plural ids lie 1000 above the singular ones, but just some kinds have them: a goal of 3
    // buddies or 10 stages keeps its single text.
    EXPECT_EQ(BingoRules::goalTextId(BingoType::GotBuddy, 3), 20007);
    EXPECT_EQ(BingoRules::goalTextId(BingoType::ClearedStage, 10), 20000);
}

// Panels are numbered 0 to 8 row by row from the top, so 0, 1, 2 is the top row and 0, 3, 6 the
// left column. Panels not listed stay false.
BingoRules::Achieved board(std::initializer_list<int> panels) {
    BingoRules::Achieved achieved{};
    for (int p : panels) achieved[std::size_t(p)] = true;
    return achieved;
}

TEST(BingoRules, LinesOverAchievedSets) {
    struct Case {
        BingoRules::Achieved achieved;
        int lines;
    };
    // A full board has 8 lines: three rows, three columns and two diagonals. Five panels can still
    // make none, as 0, 1, 5, 6, 7 shows, and a panel shared by several lines counts for each.
    const std::vector<Case> cases = {
        {board({}), 0},
        {board({4}), 0},
        {board({0, 1, 2}), 1},
        {board({0, 3, 6}), 1},
        {board({0, 4, 8}), 1},
        {board({2, 4, 6}), 1},
        {board({0, 1, 2, 4, 8}), 2},      // the top row and a diagonal through the last panel
        {board({0, 1, 3, 4, 5, 7, 8}), 3},  // the middle row, the middle column, a diagonal
        {board({0, 1, 5, 6, 7}), 0},
        {board({0, 1, 2, 3, 4, 5, 6, 7, 8}), 8},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(BingoRules::countLines(cases[i].achieved), cases[i].lines) << i;
}

}  // namespace
}  // namespace tw
