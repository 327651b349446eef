/*
 * Pins down the fixed rules tied to stage numbers and themes: colours and bundles, the ranges of
 * special stages, scene names, and the stage a bingo level asks for. Each test runs a table of
 * inputs and expected results through static lookups, so no scene is needed and the tests do not
 * depend on their order.
 */
#include "stage/stage_manager.h"

#include "core/game_utility_text.h"
#include "engine/base/enum_names.h"
#include "home/home_stage.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

TEST(StageNumbers, EachThemeHasItsColourAndOnlySixComeInABundle) {
    const struct {
        StageTheme theme;
        int rgb;
        BundleID bundle;
    } cases[] = {
        {StageTheme::CityOfBeginning, 0x82AEC9, BundleID::Invalid},
        {StageTheme::HomeStage, 0x82AEC9, BundleID::Invalid},
        {StageTheme::BlueSkyTown, 0x82AEC9, BundleID::Invalid},
        {StageTheme::SunshineHill, 0x95DD34, BundleID::Invalid},
        {StageTheme::SingingForest, 0x40BD50, BundleID::Invalid},
        {StageTheme::CanyonOfAdventure, 0xDFA75F, BundleID::Stages_Canyon},
        {StageTheme::Sweetland, 0xC97EDA, BundleID::Invalid},
        {StageTheme::BreezyBeach, 0x2AD5F8, BundleID::Stages_Island},
        {StageTheme::Toybox, 0xF04343, BundleID::Invalid},
        {StageTheme::ForgottenOcean, 0x6653A1, BundleID::Invalid},
        {StageTheme::StardustCity, 0x1F3D5A, BundleID::Invalid},
        {StageTheme::Halloween, 0x773D1D, BundleID::Stages_Halloween},
        {StageTheme::Harbor, 0x2D525D, BundleID::Stages_Harbor},
        {StageTheme::Snowland, 0x88908F, BundleID::Stages_Snowland},
        {StageTheme::Miyako, 0xF8592A, BundleID::Stages_Miyako},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(enumName(c.theme));
        EXPECT_EQ(StageManager::GetStageColor(c.theme), GameUtility::hex2Color(c.rgb, 255));
        EXPECT_EQ(StageManager::Theme2BundleID(c.theme), c.bundle);
        // The bundle column serves both checks, so IsNeedBundleLoad and Theme2BundleID cannot
        // drift apart.
        EXPECT_EQ(StageManager::IsNeedBundleLoad(c.theme), c.bundle != BundleID::Invalid);
    }
    // Values outside the real themes fall back to white and to no bundle.
    for (const StageTheme outside : {StageTheme::Invalid, StageTheme::Max}) {
        EXPECT_EQ(StageManager::GetStageColor(outside), engine::Color::white());
        EXPECT_EQ(StageManager::Theme2BundleID(outside), BundleID::Invalid);
    }
    // Asked by number, the colour is that of the stage's theme: 80 gets BreezyBeach's.
    EXPECT_EQ(StageManager::GetStageColor(80), StageManager::GetStageColor(StageTheme::BreezyBeach));
    EXPECT_EQ(StageManager::GetStageColor(38), engine::Color::white()) << "a stage without a theme";
}

// Both ends belong to each range: event 200 to 209, snow 210 to 230, tutorial 1000 to 1010. The
// rows stand on either side of each edge; between 209 and 210 a stage stops being one kind and
// starts being the next.
TEST(StageNumbers, KindsOfStageAtTheEdgesOfTheirRanges) {
    const struct {
        int stage;
        bool event, snow, tutorial;
    } cases[] = {
        {199, false, false, false}, {200, true, false, false},  {209, true, false, false},
        {210, false, true, false},  {222, false, true, false},  {225, false, true, false},
        {230, false, true, false},  {231, false, false, false}, {999, false, false, false},
        {1000, false, false, true}, {1010, false, false, true}, {1011, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(StageManager::IsEventStage(c.stage), c.event);
        EXPECT_EQ(StageManager::IsSnowStage(c.stage), c.snow);
        EXPECT_EQ(StageManager::IsTutorialStage(c.stage), c.tutorial);
    }
    // Being a snow stage therefore does not promise a theme, and neither lookup can stand in for
    // the other.
    EXPECT_EQ(StageManager::GetStageTheme(225), StageTheme::Invalid) << "snow reaches past the Snowland theme";
}

// In these rows only 9999, -2 and -1 have names of their own; the others are padded to four
// digits, so 7 gives Stage0007. Note that 0 is Stage0000 and not HomeStage.
TEST(StageNumbers, SceneNamesOfHomeTitlePrologueAndStages) {
    const struct {
        int stage;
        const char* scene;
    } cases[] = {{9999, "HomeStage"}, {-2, "Prologue"}, {-1, "Title"},         {0, "Stage0000"},
                 {7, "Stage0007"},    {12, "Stage0012"}, {1003, "Stage1003"}, {9005, "Stage9005"}};
    for (const auto& c : cases) EXPECT_EQ(StageManager::getStageSceneName(c.stage), c.scene) << c.stage;
}

// The rows fit three bands of levels, 0 to 9, 10 to 19 and 20 up, each with three stages chosen by
// the remainder of level / 3. Level 19 leaves 1 and gives 25, as level 10 does; level 100 also
// leaves 1, but in the last band, and gives 71 like level 22.
TEST(HomeStage, TheBingoStageToClearByLevel) {
    const struct {
        int level;
        int stage;
    } cases[] = {{0, 40},  {1, 13},  {2, 22},  {3, 40},  {9, 40},   {10, 25},  {11, 34},
                 {12, 17}, {19, 25}, {20, 105}, {21, 58}, {22, 71}, {23, 105}, {100, 71}};
    for (const auto& c : cases) EXPECT_EQ(HomeStage::GetBingoClearedStageID(c.level), c.stage) << "level " << c.level;
}

}  // namespace
}  // namespace tw
