#pragma once

#include "ball/chara_record.h"
#include "ball/fruit_kind.h"
#include "ball/skill_id.h"

#include <array>
#include <cstdint>

namespace tw {

// What one stage's play counted, for its score.
struct StageTally {
    std::int32_t candies = 0;
    std::int32_t fruits = 0;  // every fruit picked up, stars included
    std::int32_t stars = 0;
    std::int32_t likeBonus = 0;
    std::int32_t shots = 0;
    std::int32_t misses = 0;
    bool stuffed = false;
    float stuffedBonus = 1.0f;
};

// The scoring rules of a stage and a game, in 32-bit floats so the same
// play always gives the same score.
class StageScoring {
public:
    static constexpr std::int32_t cScoreCandy = 200;
    static constexpr std::int32_t cScoreFruit = 3000;
    static constexpr std::int32_t cScoreStar = 15000;
    static constexpr float cHIOBonus = 1.7f;
    static constexpr float c2ShotBonus = 1.3f;
    static constexpr float c3ShotBonus = 1.2f;
    static constexpr float cStuffedBonus = 1.2f;
    static constexpr float cNoMissBonus = 1.05f;
    static constexpr float c5MissBonus = 1.05f;
    static constexpr float cScore2Money = 0.0001f;
    static constexpr std::int32_t cEXP_per_Stage_Min = 1000;  // the gain at level 1
    static constexpr std::int32_t cEXP_per_Stage_Max = 50;    // the gain at level 20
    static constexpr std::int32_t cMaxTotalStage = 30;

    // One favourite-fruit rate per kind Apple..Mikan.
    using FruitRates = std::array<float, static_cast<std::size_t>(FruitKind::Max)>;

    // The fruit a skill favours, Invalid for the other skills.
    static FruitKind favouriteFruit(SkillID skill);
    // Raises the rate of the member's favourite fruit to its skill level's.
    static void raiseRate(FruitRates& rates, const CharaRecord& member);
    // floor(rate x the fruit's worth); a kind outside Apple..Mikan gives 0.
    static std::int32_t likeBonusOf(FruitKind kind, const FruitRates& rates);
    static float rateOf(FruitKind kind, const FruitRates& rates);
    // 1.2 plus the extra of the best Hungry member's skill level (0 for none).
    static float stuffedBonus(std::int32_t hungrySkillLevel);

    static float shotMultiplier(std::int32_t shots);
    static float missMultiplier(std::int32_t misses);
    static std::int32_t stageScore(const StageTally& tally);
    // Experience a member at `level` gains for a stage; none from level 20.
    static std::int32_t expGain(std::int32_t level);
    static std::int32_t gameScore(std::int32_t totalStage, std::int32_t totalScore, std::int32_t totalMemberLevel);
    // The money a game score is worth, rounded up.
    static std::int32_t moneyReward(std::int32_t gameScore);
};

}  // namespace tw
