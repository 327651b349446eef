#pragma once

#include "engine/base/color.h"

#include <array>
#include <cstdint>
#include <string>

namespace tw {

class SequenceData;

// The score board's goals: the goal of every class of the seven
// achievement categories, their rewards, and the nine END stages.
class ScoreGoals {
public:
    static constexpr int cCategoryNum = 7;
    static constexpr int cClassNum = 10;
    static constexpr int cENDNum = 9;
    static constexpr std::int32_t cENDReward = 10;  // moondust

    static constexpr std::array<std::array<std::int32_t, cClassNum>, cCategoryNum> cScoreAchieve{{
        {100000, 300000, 400000, 500000, 750000, 1000000, 1500000, 2000000, 3000000, 5000000},
        {10, 100, 300, 500, 1000, 1500, 2000, 3000, 5000, 9999},
        {30, 100, 500, 1000, 3000, 5000, 7500, 10000, 30000, 50000},
        {1000, 3000, 5000, 7500, 10000, 20000, 30000, 50000, 100000, 999999},
        {10, 30, 50, 75, 100, 150, 200, 300, 400, 500},
        {100, 300, 500, 1000, 3000, 5000, 10000, 30000, 50000, 99999},
        {100, 300, 500, 1000, 3000, 5000, 10000, 30000, 50000, 99999},
    }};
    static constexpr std::array<int, cENDNum> cENDStages{17, 25, 30, 34, 59, 75, 89, 119, 222};

    // A class outside 0..9 reads as the nearest one.
    static std::int32_t goalOf(int category, std::int32_t achieveClass);
    static std::int32_t rewardOf(std::int32_t achieveClass);
    // "score / goal", pink once the goal is reached.
    static std::string progressText(std::int32_t score, std::int32_t goal);
    // Metres up to 10 km, whole kilometres beyond.
    static std::string distanceText(float metres);

    // How an END mark is painted.
    struct ENDLook {
        engine::Color mark;
        engine::Color label;
        bool flag = false;
    };
    static ENDLook endLook(bool flagged, bool stageCleared);

    // Each unfinished category that reached its class's goal moves up one
    // class; returns the money those raises earn, paid by the caller.
    static std::int32_t raiseAchievements(SequenceData& data);
    // What closing the board pays: the raises and their money. Not saved.
    static void grantAchievements(SequenceData& data);
};

}  // namespace tw
