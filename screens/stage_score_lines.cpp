/*
 * Rebuilds the stage score as a list of panel lines, each with the running total after it. tallyOf
 * copies the counts out of SequenceData, build adds the flat points and then applies the
 * multipliers, and shown turns a running total into a whole number.
 */
#include "screens/stage_score_lines.h"

#include "engine/base/rounding.h"
#include "screens/format_utility.h"
#include "stage/sequence_data.h"

#include <cmath>

namespace tw {
namespace {

constexpr float cStuffedHighBonus = 1.25f;  // from here the stuffed line reads as the bigger bonus

}  // namespace

StageTally StageScoreLines::tallyOf(const SequenceData& data) {
    const bool stuffed = data.isStuffed();
    return {.candies = data.getCandyNum(),
            .fruits = data.getFruitsNum(),
            .stars = 1,
            .likeBonus = data.getLikeBonus(),
            .shots = data.getShotNum(),
            .misses = data.getMissNum(),
            .stuffed = stuffed,
            .stuffedBonus = stuffed ? data.getStuffedBonus() : 1.0f};
}

std::vector<StageScoreLine> StageScoreLines::build(const StageTally& t) {
    std::vector<StageScoreLine> lines;
    float score = 0.0f;
    // Stores the score as it stands at the call, so score must be brought up to date before add.
    const auto add = [&](std::int32_t label, std::string value) {
        lines.push_back({label, std::move(value), score});
    };
    score += static_cast<float>(StageScoring::cScoreCandy * t.candies);
    add(3, FormatUtility::format("<color=#FF9AF0>{0}x{1}</color>", StageScoring::cScoreCandy, t.candies));
    // One of the fruits is the star, paid on its own line below: 5 fruits count as 4.
    score += static_cast<float>(t.fruits * StageScoring::cScoreFruit - StageScoring::cScoreFruit);
    add(2, FormatUtility::format("<color=#FF6565>{0}x{1}</color>", StageScoring::cScoreFruit, t.fruits - 1));
    score += static_cast<float>(StageScoring::cScoreStar);
    add(4, FormatUtility::format("<color=#FFC838>{0}x{1}</color>", StageScoring::cScoreStar, 1));
    if (t.likeBonus >= 1) {
        score += static_cast<float>(t.likeBonus);
        add(10, FormatUtility::format("<color=#FF9B31>{0}</color>", t.likeBonus));
    }
    const float beforeStuffed = score;
    if (t.stuffed) {
        score *= t.stuffedBonus;
        add(t.stuffedBonus >= cStuffedHighBonus ? 17 : 11,
            FormatUtility::format("<color=#3BE775>x{0}</color>", t.stuffedBonus));
    }
    // Four shots or more earn no line; one shot or fewer takes label 12.
    if (t.shots <= 3) {
        const float bonus = StageScoring::shotMultiplier(t.shots);
        // The stage settled shots before stuffed; the same product in the
        // same order lands the last line on the settled score to the unit.
        score = t.stuffed ? beforeStuffed * bonus * t.stuffedBonus : score * bonus;
        add(t.shots <= 1 ? 12 : t.shots == 2 ? 13 : 14, FormatUtility::format("<color=#279DFF>x{0}</color>", bonus));
    }
    // No misses and five or more misses earn the same bonus under different labels; one to four
    // get no line.
    if (t.misses == 0 || t.misses >= 5) {
        score *= StageScoring::cNoMissBonus;
        add(t.misses == 0 ? 15 : 16, FormatUtility::format("<color=#E778FF>x{0}</color>", StageScoring::cNoMissBonus));
    }
    return lines;
}

// Rounds up, so 120.2 shows as 121, and holds totals too large for the integer at its limit.
std::int32_t StageScoreLines::shown(float score) { return engine::saturatingToInt(std::ceil(score)); }

}  // namespace tw
