/*
 * Turns the saved planting times, fruit kinds and progress bits into what the keeper's talk tests
 * and prints. talkState gathers everything into a plain TalkState without touching the scenario
 * player, and applyToTalk then writes that state out. Growth is not stored: growthStage works it
 * out again from the planting time at each call, at the cost of reseeding the shared generator.
 */
#include "home/fruit_tree_state.h"

#include "core/game_utility_math.h"
#include "engine/base/random.h"
#include "engine/base/rounding.h"
#include "screens/format_utility.h"
#include "screens/ui_messages.h"
#include "stage/scenario_player.h"
#include "stage/sequence_data.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace tw::FruitTreeState {
namespace {

constexpr std::uint64_t cStardustExplained = 0x1000;
constexpr std::uint64_t cTreePlanted = 0x2000;
constexpr std::uint64_t cIsleOpened = 0x40000;
constexpr int cTreeNameFirst = 12027;  // + the fruit kind, Apple .. Star
constexpr int cNoTreeName = 12037;
constexpr double cGrowthSeeds = 10000.0;  // planting times fold onto this many seconds

std::string treeName(FruitKind kind) {
    return UIMessages::getText(kind == FruitKind::Invalid ? cNoTreeName : cTreeNameFirst + static_cast<int>(kind));
}

}  // namespace

// The draw comes before the age tests, so the generator is left in the same state however old the
// tree is. The seed keeps hundredths of a second: a planting time of 12345.5 folds to 2345.5 and
// seeds with 234550.
int growthStage(double plantTime, double now) {
    engine::Random::seed(engine::saturatingToInt(std::fmod(plantTime, cGrowthSeeds) * 100.0));
    static constexpr std::array<int, 4> cLuck{5, 30, 70, 85};
    const int luck = GameUtility::pickByPercent(cLuck);  // 0 the luckiest, 4 the least
    const double elapsed = now - plantTime;
    if (!(elapsed >= 1800.0)) return 0;  // a clock set back (or NaN) shows a fresh tree
    if (elapsed < 3600.0) return 1;
    // Under three hours luck only decides between stages 2 and 3; from then on it fixes the final
    // stage, 8 for luck 0 down to 4 for luck 4.
    if (elapsed < 10800.0) return luck <= 2 ? 3 : 2;
    return cStageMax - luck;
}

bool isBingoComplete(const SequenceData& data) {
    for (int panel = 0; panel < cBingoPanels; ++panel) {
        if (!data.isBingoAchived(panel)) return false;
    }
    return true;
}

// A score of 25000 gives 2.5 and so 3, while 0 stays 0.
int incomeOf(int gameScore) {
    const float income = static_cast<float>(gameScore) * 0.0001f;
    return engine::saturatingToInt(std::ceil(static_cast<double>(income)));
}

TalkState talkState(const SequenceData& data, bool fruitsFirstTalk, double now) {
    TalkState state;
    state.growth1 = growthStage(data.getTreePlantTime(1), now);
    state.growth2 = growthStage(data.getTreePlantTime(2), now);
    state.kind1 = data.getTreeType(1);
    state.kind2 = data.getTreeType(2);
    const bool planted = data.isProgress(cTreePlanted);
    // Stages are computed for empty slots too, so 41 and 45 say only that the stage is 0; 40 and
    // 44 tell whether the slot is empty.
    state.flags = {
        {0, data.isProgress(cStardustExplained)},
        {1, false},
        {2, !fruitsFirstTalk},
        {3, isBingoComplete(data)},
        {30, state.kind1 != FruitKind::Invalid || state.kind2 != FruitKind::Invalid},
        {31, data.getStardrop() > 0},
        {40, state.kind1 == FruitKind::Invalid},
        {41, state.growth1 == 0},
        {44, state.kind2 == FruitKind::Invalid},
        {45, state.growth2 == 0},
        {50, planted && !data.isProgress(cIsleOpened)},
        {51, !planted},
    };
    state.values = {{41, state.growth1}, {45, state.growth2}};
    state.placeholders = {
        {"TIME", "3"},
        {"TREE1", treeName(state.kind1)},
        {"TREE2", treeName(state.kind2)},
        {"INCOME", WaitUtility::format("<color=#FF6400>{0}</color>", incomeOf(data.getGameScore()))},
    };
    return state;
}

void applyToTalk(const TalkState& state) {
    // Cleared first so that nothing set for an earlier talk survives; placeholders are not cleared
    // here, only set by key.
    ScenarioPlayer::clearFlagsAndValues();
    for (const auto& [number, on] : state.flags) ScenarioPlayer::setFlag(number, on);
    for (const auto& [number, value] : state.values) ScenarioPlayer::setValue(number, value);
    for (const auto& [key, value] : state.placeholders) UIMessages::setPlaceholder(key, value);
}

}  // namespace tw::FruitTreeState
