/*
 * Does the arithmetic from picked-up fruit to money: members' skills set a rate for each fruit
 * kind, the rates give like bonuses, a tally gives a stage score, and the totals give the game
 * score and its money. It keeps no state, so the caller holds the rates and tallies between calls.
 * Like bonuses and experience are rounded down, scores and money up.
 */
#include "stage/stage_scoring.h"

#include "engine/base/rounding.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

// Indexed by skill level 1..3; 0 (and anything else) gives 0.
constexpr std::array<float, 4> cFruitLoverRate{0.0f, 0.25f, 0.5f, 0.75f};
// Used for Star and Mikan in place of the higher rates above.
constexpr std::array<float, 4> cRareFruitRate{0.0f, 0.10f, 0.11f, 0.13f};
constexpr std::array<float, 4> cStuffedExtra{0.0f, 0.10f, 0.12f, 0.15f};

float byLevel(const std::array<float, 4>& table, std::int32_t level) {
    // The level is checked while still signed, as a negative one would turn into a huge index.
    return level >= 0 && level < static_cast<std::int32_t>(table.size()) ? table[static_cast<std::size_t>(level)]
                                                                          : 0.0f;
}

bool isRareFruitSkill(SkillID skill) { return skill == SkillID::Starholic || skill == SkillID::Mikanholic; }

std::int32_t ceilToInt(float value) { return engine::saturatingToInt(std::ceil(value)); }

}  // namespace

FruitKind StageScoring::favouriteFruit(SkillID skill) {
    switch (skill) {
    case SkillID::Appleholic: return FruitKind::Apple;
    case SkillID::Bananaholic: return FruitKind::Banana;
    case SkillID::Pearholic: return FruitKind::Pear;
    case SkillID::Strawholic: return FruitKind::Berry;
    case SkillID::Cherryholic: return FruitKind::Cherry;
    case SkillID::Starholic: return FruitKind::Star;
    case SkillID::Mikanholic: return FruitKind::Mikan;
    default: return FruitKind::Invalid;
    }
}

void StageScoring::raiseRate(FruitRates& rates, const CharaRecord& member) {
    const FruitKind kind = favouriteFruit(member.skill);
    if (kind == FruitKind::Invalid) return;
    const float rate =
        byLevel(isRareFruitSkill(member.skill) ? cRareFruitRate : cFruitLoverRate, member.skillLevel);
    float& current = rates[static_cast<std::size_t>(kind)];
    // The best member counts and rates do not add up: Appleholic members at levels 1 and 3 give
    // 0.75, not 1.0.
    current = std::max(current, rate);
}

float StageScoring::rateOf(FruitKind kind, const FruitRates& rates) {
    const int index = static_cast<int>(kind);
    return index >= 0 && index < static_cast<int>(rates.size()) ? rates[static_cast<std::size_t>(index)] : 0.0f;
}

std::int32_t StageScoring::likeBonusOf(FruitKind kind, const FruitRates& rates) {
    // Only the star has its own worth; Mikan counts as an ordinary fruit. An apple at rate 0.5
    // gives 1500.
    const std::int32_t worth = kind == FruitKind::Star ? cScoreStar : cScoreFruit;
    return engine::truncateToInt(std::floor(rateOf(kind, rates) * static_cast<float>(worth)));
}

float StageScoring::stuffedBonus(std::int32_t hungrySkillLevel) {
    return cStuffedBonus + byLevel(cStuffedExtra, hungrySkillLevel);
}

float StageScoring::shotMultiplier(std::int32_t shots) {
    // A count of 0 also gets the one-shot bonus.
    if (shots < 2) return cHIOBonus;
    if (shots == 2) return c2ShotBonus;
    if (shots == 3) return c3ShotBonus;
    return 1.0f;
}

float StageScoring::missMultiplier(std::int32_t misses) {
    if (misses == 0) return cNoMissBonus;
    // Both ends are rewarded: no miss, or five and more, gives 1.05, while 1 to 4 misses give
    // nothing.
    if (misses >= 5) return c5MissBonus;
    return 1.0f;
}

// The first fruit is worth nothing, so a stage without one starts at -3000
// before the floor at 0.
std::int32_t StageScoring::stageScore(const StageTally& tally) {
    // Stars are also among the fruits, so each adds 3000 and 15000. With 10 candies and 2 fruits,
    // one a star, the sum is 2000 + 3000 + 15000 = 20000; two shots and one miss make it 26000.
    float b = static_cast<float>(tally.candies * cScoreCandy);
    b += static_cast<float>(tally.fruits * cScoreFruit - cScoreFruit);
    b += static_cast<float>(tally.likeBonus);
    b += static_cast<float>(tally.stars * cScoreStar);
    b = std::max(b, 0.0f);
    b *= shotMultiplier(tally.shots);
    if (tally.stuffed) b *= tally.stuffedBonus;
    b *= missMultiplier(tally.misses);
    return ceilToInt(b);
}

// The straight line from 1000 at level 1 to 50 at level 20, cut toward zero:
// level 11 gains 499, not 500.
std::int32_t StageScoring::expGain(std::int32_t level) {
    // This returns before the line's end value of 50 is reached; level 19 still gains about 100.
    if (level > CharaRecord::cLevelMax - 1) return 0;
    const float t = static_cast<float>(level - 1) / static_cast<float>(CharaRecord::cLevelMax - 1);
    const float from = static_cast<float>(cEXP_per_Stage_Min);
    const float to = static_cast<float>(cEXP_per_Stage_Max);
    return engine::truncateToInt(from + (to - from) * t);
}

std::int32_t StageScoring::gameScore(std::int32_t totalStage, std::int32_t totalScore,
                                     std::int32_t totalMemberLevel) {
    // Stages past 30 add nothing, so this factor ends at 1.3. Ten stages and member levels
    // totalling 20 give factors of 1.1 and 1.2.
    const float stageBonus = static_cast<float>(std::min(cMaxTotalStage, totalStage)) * 0.01f + 1.0f;
    const float memberBonus = static_cast<float>(totalMemberLevel) * 0.01f + 1.0f;
    return ceilToInt(stageBonus * static_cast<float>(totalScore) * memberBonus);
}

std::int32_t StageScoring::moneyReward(std::int32_t gameScore) {
    // A game score of 12345 is worth 1.2345, paid as 2.
    return ceilToInt(static_cast<float>(gameScore) * cScore2Money);
}

}  // namespace tw
