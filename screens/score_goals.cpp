/*
 * Works out the score board's goals, rewards, texts and colours from constants and the values
 * passed in. It keeps no state of its own: classes and scores live in the sequence data, which
 * raiseAchievements reads and moves on and grantAchievements then pays.
 */
#include "screens/score_goals.h"

#include "core/game_utility_text.h"
#include "screens/format_utility.h"
#include "stage/sequence_data.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

constexpr float cKilometresFrom = 10000.0f;  // metres

}  // namespace

std::int32_t ScoreGoals::goalOf(int category, std::int32_t achieveClass) {
    const auto row = static_cast<std::size_t>(std::clamp(category, 0, cCategoryNum - 1));
    const auto column = static_cast<std::size_t>(std::clamp(achieveClass, 0, cClassNum - 1));
    return cScoreAchieve[row][column];
}

std::int32_t ScoreGoals::rewardOf(std::int32_t achieveClass) { return achieveClass <= 4 ? 50 : 100; }

std::string ScoreGoals::progressText(std::int32_t score, std::int32_t goal) {
    if (score < goal) return FormatUtility::format("{0:#,0} / {1:#,0}", score, goal);
    return FormatUtility::format("<color=#FFA7C6>{0:#,0} / {1:#,0}</color>", score, goal);
}

std::string ScoreGoals::distanceText(float metres) {
    // Exactly 10000 m is still written in metres; 12900 m becomes 12 km, as the fraction is cut
    // off, not rounded.
    if (metres > cKilometresFrom) {
        return FormatUtility::format("{0:#,0} km", static_cast<std::int32_t>(std::trunc(metres / 1000.0f)));
    }
    return FormatUtility::format("{0:#,0} m", metres);
}

ScoreGoals::ENDLook ScoreGoals::endLook(bool flagged, bool stageCleared) {
    const engine::Color white = GameUtility::colorFromHex(0xFFFFFF, 255);
    if (flagged) return {white, GameUtility::colorFromHex(0x82EF46, 255), true};
    return {stageCleared ? white : GameUtility::colorFromHex(0xE1E1E1, 160), GameUtility::colorFromHex(0xB2B2B2, 255),
            false};
}

std::int32_t ScoreGoals::raiseAchievements(SequenceData& data) {
    std::int32_t pay = 0;
    for (int category = 0; category < cCategoryNum; ++category) {
        if (data.isAchievedAll(category)) continue;
        const std::int32_t achieveClass = data.getAchieveClass(category);
        // In category 0 a score of 450000 at class 1 passes 300000, pays 50 and moves to class 2.
        // The goal of 400000 there is also met, but waits for the next call.
        if (data.getAchieveScore(category) < goalOf(category, achieveClass)) continue;
        pay += rewardOf(achieveClass);
        data.addAchieveClass(category);
    }
    return pay;
}

void ScoreGoals::grantAchievements(SequenceData& data) { data.gainMoney(raiseAchievements(data)); }

}  // namespace tw
