/*
 * Pins down two things by value: which theme a stage number gives, and which integers the theme
 * enum uses. The first test walks a table with stages from both sides of the points where the
 * theme changes, so a range that is off by one shows up with its stage number. The second ties
 * entries of the enum to their numbers and checks its count and a name.
 */
#include "stage/stage_manager.h"

#include "engine/base/enum_names.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

// Stages 19, 25, 27 and 37 are SunshineHill while 26 is SingingForest, so the stretch from 19 to
// 37 can't be treated as one range. The gaps give Invalid, but -2 and -1 still give the first
// theme.
TEST(StageManager, GetStageThemeFollowsTheRangesInOrder) {
    const struct {
        int stage;
        StageTheme theme;
    } cases[] = {
        {-2, StageTheme::BlueSkyTown},        {-1, StageTheme::BlueSkyTown},       {0, StageTheme::BlueSkyTown},
        {6, StageTheme::BlueSkyTown},         {7, StageTheme::SunshineHill},       {8, StageTheme::SunshineHill},
        {9, StageTheme::SingingForest},       {18, StageTheme::SingingForest},     {19, StageTheme::SunshineHill},
        {25, StageTheme::SunshineHill},       {26, StageTheme::SingingForest},     {27, StageTheme::SunshineHill},
        {37, StageTheme::SunshineHill},       {38, StageTheme::Invalid},           {39, StageTheme::Invalid},
        {40, StageTheme::BlueSkyTown},        {59, StageTheme::BlueSkyTown},       {60, StageTheme::Invalid},
        {64, StageTheme::Invalid},            {65, StageTheme::CanyonOfAdventure}, {79, StageTheme::CanyonOfAdventure},
        {80, StageTheme::BreezyBeach},        {99, StageTheme::BreezyBeach},       {100, StageTheme::Harbor},
        {119, StageTheme::Harbor},            {120, StageTheme::Sweetland},        {140, StageTheme::Sweetland},
        {141, StageTheme::Invalid},           {199, StageTheme::Invalid},          {200, StageTheme::Halloween},
        {209, StageTheme::Halloween},         {210, StageTheme::Snowland},         {222, StageTheme::Snowland},
        {223, StageTheme::Invalid},           {225, StageTheme::Invalid},          {299, StageTheme::Invalid},
        {300, StageTheme::Miyako},            {320, StageTheme::Miyako},           {321, StageTheme::Invalid},
        {999, StageTheme::Invalid},           {1000, StageTheme::CityOfBeginning}, {1010, StageTheme::CityOfBeginning},
        {1011, StageTheme::Invalid},          {9000, StageTheme::Invalid},         {9998, StageTheme::Invalid},
        {9999, StageTheme::HomeStage},        {10000, StageTheme::Invalid},
    };
    for (const auto& c : cases) {
        // A mismatch doesn't end the loop, so one run lists the wrong stages together.
        EXPECT_EQ(StageManager::GetStageTheme(c.stage), c.theme) << "stage " << c.stage;
    }
}

TEST(StageTheme, ValuesAndNamesRunFromInvalidToMax) {
    EXPECT_EQ(int(StageTheme::Invalid), -1);
    EXPECT_EQ(int(StageTheme::CityOfBeginning), 0);
    EXPECT_EQ(int(StageTheme::Miyako), 14);
    EXPECT_EQ(int(StageTheme::Max), 15);
    // Both end markers count: -1 to 15 is 17 values, two more than the themes from 0 to 14.
    EXPECT_EQ(engine::enumCount<StageTheme>(), 17u);
    EXPECT_EQ(enumName(StageTheme::ForgottenOcean), "ForgottenOcean");
}

}  // namespace
}  // namespace tw
