/*
 * Checks how fruit trees grow, what they pay, and what the fruit talk is told about them.
 * growthStage turns a planting time and a clock into a stage, drawing once from the shared
 * generator that it seeds from the planting time. talkState gathers flags, values and placeholder
 * texts from the save, and applyToTalk hands them to ScenarioPlayer and UIMessages. The clock is
 * passed in, but the generator, save, script and messages are shared, so the tests reset what they
 * touch.
 */
#include "home/fruit_tree_state.h"

#include "app/game_modules.h"
#include "engine/base/random.h"
#include "engine/loop/engine.h"
#include "screens/ui_messages.h"
#include "stage/scenario_player.h"
#include "stage/sequence_data.h"
#include "tests/home/fruit_save.h"
#include "tests/support/class_wide_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tw {
namespace {

using FruitTreeState::growthStage;

constexpr double cDay = 86400.0;
constexpr double cNow = 1.9e9;  // seconds on the local clock, in 2030

TEST(FruitTreeGrowthTest, TheStageFollowsTheTimeSincePlanting) {
    struct Case {
        double age;  // seconds since planting
        int low;
        int high;
    };
    // The steps come at 1800, 3600 and 10800 seconds. From the second one on, the draw picks the
    // stage within a range, 2 to 3 and then 4 to 8, so the cases give bounds instead of one value.
    const Case cases[] = {
        {-5000.0, 0, 0},  // planted "in the future": the clock was set back
        {0.0, 0, 0},     {1799.0, 0, 0},    {1800.0, 1, 1}, {3599.0, 1, 1},
        {3600.0, 2, 3},  {10799.0, 2, 3},   {10800.0, 4, 8}, {cDay * 40, 4, 8},
    };
    for (const Case& c : cases) {
        // Many planting times mean many seeds for each age. The start and step are multiples of a
        // quarter second, which a double holds exactly at this size, so plant + 1800 is not
        // rounded to just under the step.
        for (double plant = cNow - 7 * cDay; plant < cNow; plant += 3701.25) {
            const int stage = growthStage(plant, plant + c.age);
            EXPECT_GE(stage, c.low) << plant << " aged " << c.age;
            EXPECT_LE(stage, c.high) << plant << " aged " << c.age;
        }
    }
}

// Over a sweep of planting times and clocks: always 0..8, the same for the
// same inputs, never lower later on.
TEST(FruitTreeGrowthTest, ATreeNeverShrinksAndRepeatsItself) {
    std::map<int, int> stagesSeen;
    for (double plant = cNow - 30 * cDay; plant < cNow; plant += 7919.37) {
        // Starts over for each tree, since growth is only compared along one planting time.
        int previous = 0;
        // Runs from before planting to nearly five hours, well past the last step at three hours.
        for (double age = -600.0; age < 5 * 3600.0; age += 450.0) {
            const int stage = growthStage(plant, plant + age);
            ASSERT_GE(stage, 0);
            ASSERT_LE(stage, FruitTreeState::cStageMax);
            // The first call has moved the generator on, so an equal result shows that the stage
            // does not depend on where the generator stood.
            EXPECT_EQ(growthStage(plant, plant + age), stage) << plant << " aged " << age;
            EXPECT_GE(stage, previous) << plant << " aged " << age;
            previous = stage;
            ++stagesSeen[stage];
        }
    }
    // One tree cannot show all nine stages, because its draw is fixed; the sweep over planting
    // times brings them out.
    EXPECT_EQ(stagesSeen.size(), 9u) << "every stage turns up somewhere in the sweep";
}

TEST(FruitTreeGrowthTest, TheGeneratorGoesOnFromThePlantingTimeAfterOneDraw) {
    const double plant = cNow - 12345.678;
    // Called for its effect on the generator; the stage is not needed.
    growthStage(plant, cNow);
    const std::uint32_t afterGrowth = engine::Random::bits32();
    // The seed is the planting time within 10000 seconds, in hundredths: here 7654.322 seconds
    // becomes 765432.
    engine::Random::seed(static_cast<std::int32_t>(std::fmod(plant, 10000.0) * 100.0));
    engine::Random::bits32();  // the growth's own draw
    EXPECT_EQ(engine::Random::bits32(), afterGrowth);
    // Keeps this seed from reaching later tests.
    engine::Random::reset();
}

TEST(FruitTreeIncomeTest, ATenThousandthOfTheScoreRoundedUp) {
    // 10000 pays 1 and 10001 already pays 2. The largest int is included because adding 9999
    // before dividing would overflow it.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {10000, 1}, {10001, 2}, {15000, 2}, {2147483647, 214749}};
    for (const auto& [score, income] : cases) EXPECT_EQ(FruitTreeState::incomeOf(score), income) << score;
}

class FruitTalkStateTest : public ::testing::Test {
protected:
    FruitTalkStateTest() {
        // Cleared before the modules and messages are set up, so that they start from a fresh
        // state.
        testing::resetClassWideState();
        app::addGameModules(engine);
        UIMessages::load(Language::EN);
    }
    ~FruitTalkStateTest() override {
        testing::resetClassWideState();
        // talkState computes growth, which leaves the shared generator seeded.
        engine::Random::reset();
    }

    engine::Engine engine;
};

TEST_F(FruitTalkStateTest, FlagsValuesAndPlaceholdersFollowTheSave) {
    SequenceData& data = SequenceData::GetInstance();
    struct Save {
        testing::FruitSave fruits;
        bool firstTalk;
        int gameScore;
        std::vector<int> flagsSet;
        std::string income;
    };
    // Incomes follow the rounding up tested above: 10001 and 15000 both give 2. The rows without a
    // star drop list flag 51, the one with a single drop lists 50, and the one with three lists
    // neither.
    const Save saves[] = {
        {{"a new save", FruitKind::Invalid, 0, FruitKind::Invalid, 0, 0, 0, 0}, true, 0, {40, 41, 44, 45, 51}, "0"},
        {{"a young cherry, a drop in hand", FruitKind::Cherry, 600, FruitKind::Invalid, 0, 1, 0, 0x2000},
         true, 10001, {30, 31, 41, 44, 45, 50}, "2"},
        {{"two grown trees, a full board, the isle open", FruitKind::Apple, 20000, FruitKind::Star, 2000, 3, 9,
          0x1000 | 0x2000 | 0x40000},
         false, 15000, {0, 2, 3, 30, 31}, "2"},
        {{"only tree 2, eight panels, explained", FruitKind::Invalid, 0, FruitKind::Banana, 4000, 0, 8, 0x1000},
         false, 10000, {0, 2, 30, 40, 41, 51}, "1"},
    };
    for (const Save& save : saves) {
        SCOPED_TRACE(save.fruits.name);
        // The save is one shared object, so each row overwrites the trees, drops, panels and
        // progress of the row before.
        testing::writeFruitSave(data, save.fruits, cNow);
        data.mGameScore = save.gameScore;

        const FruitTreeState::TalkState state = FruitTreeState::talkState(data, save.firstTalk, cNow);
        std::vector<int> flagsSet;
        for (const auto& [number, on] : state.flags) {
            if (on) flagsSet.push_back(number);
        }
        EXPECT_EQ(flagsSet, save.flagsSet);
        // Flags that are off must be in the list as well, in this order, not merely left out.
        std::vector<int> numbers;
        for (const auto& entry : state.flags) numbers.push_back(entry.first);
        EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2, 3, 30, 31, 40, 41, 44, 45, 50, 51}));

        // Values are written from the stored times, trees or not.
        EXPECT_EQ(state.values, (std::map<int, int>{{41, growthStage(cNow - save.fruits.age1, cNow)},
                                                   {45, growthStage(cNow - save.fruits.age2, cNow)}}));
        // Growth 41 and 45 above are script values, a separate set from the flags of the same
        // numbers. Names count up from 12027 by kind, while a missing tree has its own message.
        auto nameOf = [](FruitKind kind) {
            return UIMessages::getText(kind == FruitKind::Invalid ? 12037 : 12027 + static_cast<int>(kind));
        };
        using Placeholders = std::vector<std::pair<std::string, std::string>>;
        // The order matters: the tests below read the first tree's name as entry 1.
        EXPECT_EQ(state.placeholders, (Placeholders{{"TIME", "3"},
                                                    {"TREE1", nameOf(save.fruits.tree1)},
                                                    {"TREE2", nameOf(save.fruits.tree2)},
                                                    {"INCOME", "<color=#FF6400>" + save.income + "</color>"}}));
    }
}

TEST_F(FruitTalkStateTest, TreeNamesAreTheMessagesOfTheirKinds) {
    SequenceData& data = SequenceData::GetInstance();
    const std::pair<FruitKind, int> kinds[] = {{FruitKind::Apple, 12027}, {FruitKind::Banana, 12028},
                                               {FruitKind::Pear, 12029},  {FruitKind::Berry, 12030},
                                               {FruitKind::Cherry, 12031}, {FruitKind::Star, 12032},
                                               {FruitKind::Invalid, 12037}};
    for (const auto& [kind, id] : kinds) {
        data.setTreeType(1, kind);
        const std::string name = FruitTreeState::talkState(data, true, cNow).placeholders[1].second;
        // Without this, two empty lookups would compare equal and pass.
        EXPECT_FALSE(name.empty()) << id;
        EXPECT_EQ(name, UIMessages::getText(id));
    }
}

// The talk's callers begin the script first; whatever it held before is gone.
TEST_F(FruitTalkStateTest, ApplyingEmptiesWhatTheScriptHeld) {
    SequenceData& data = SequenceData::GetInstance();
    // Flag 77 is not one that talkState lists, so only emptying the script can remove it. Value 41
    // is one it writes, so 99 must be replaced.
    ScenarioPlayer::setFlag(77, true);
    ScenarioPlayer::setValue(41, 99);
    data.setTreeType(1, FruitKind::Pear);
    // Four hours is past the last step, so the growth is 4 to 8 and cannot be mistaken for an
    // unset 0.
    data.setTreePlantTime(1, cNow - 4 * 3600.0);
    const FruitTreeState::TalkState state = FruitTreeState::talkState(data, true, cNow);
    FruitTreeState::applyToTalk(state);
    EXPECT_FALSE(ScenarioPlayer::hasFlag(77));
    EXPECT_TRUE(ScenarioPlayer::hasFlag(30));
    EXPECT_FALSE(ScenarioPlayer::hasFlag(40));
    EXPECT_EQ(ScenarioPlayer::getValue(41), state.growth1);
    // Swaps in a one-line message table. The state already holds the tree's name as text, so the
    // expansion still gives the name from the full table, and the income is 0 because no score was
    // set.
    UIMessages::loadFromText(Language::EN, "id,JP,EN\n#\n1,t,#TREE1# pays #INCOME#\n");
    FruitTreeState::applyToTalk(state);
    EXPECT_EQ(UIMessages::getTextExpanded(1), state.placeholders[1].second + " pays <color=#FF6400>0</color>");
}

}  // namespace
}  // namespace tw
