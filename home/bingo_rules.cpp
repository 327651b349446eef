/*
 * Works out what a bingo panel asks for and how many lines a board has finished. A level gives a
 * tier, the tier and kind give a goal number, and that number then decides the counter to reach
 * and the wording of the text. Nothing is stored here, so results depend on the arguments alone.
 */
#include "home/bingo_rules.h"

namespace tw {

int BingoRules::tierOf(std::int32_t level) { return level < 10 ? 1 : level < 20 ? 2 : 3; }

// A range test, so it relies on the goal kinds staying contiguous in the enum, with ClearedStage
// first and GotBerry last.
bool BingoRules::isGoalKind(BingoType kind) { return kind >= BingoType::ClearedStage && kind <= BingoType::GotBerry; }

std::int32_t BingoRules::goalNumber(BingoType kind, int tier, std::int32_t stageId) {
    const std::int32_t t = tier;
    switch (kind) {
        case BingoType::ClearedStage: return 10 * t;
        case BingoType::ClearedInaRow: return 8 * t;
        case BingoType::ClearedInTwo: return 4 * t;
        case BingoType::ClearedInThree: return 6 * t;
        // Gives 1, 3 and 5 for tiers 1 to 3.
        case BingoType::HIO: return 2 * t - 1;
        case BingoType::ClearedStageID: return stageId;
        case BingoType::MaxScore: return 200000 + 100000 * t;
        case BingoType::GotStardusts: return 25 + 25 * t;
        case BingoType::GotStardrop:
        case BingoType::ShareGame: return 1;
        case BingoType::GotBuddy:
        case BingoType::HarvestFruits:
        case BingoType::Gameover: return t;
        case BingoType::GotFruits: return 15 * t;
        case BingoType::UseSkill: return 20 * t;
        case BingoType::UseDash:
        case BingoType::UseGlider: return 6 * t;
        case BingoType::BigBuddyPlay:
        case BingoType::SmallBuddyPlay: return 10 * t;
        case BingoType::GotApple:
        case BingoType::GotBanana:
        case BingoType::GotPear:
        case BingoType::GotCherry:
        case BingoType::GotFavorite:
        case BingoType::GotBerry: return 4 * t;
        case BingoType::Invalid: return 0;
    }
    return 0;
}

std::int32_t BingoRules::neededScore(BingoType kind, std::int32_t goal) {
    return kind == BingoType::ClearedStageID ? 1 : goal;
}

int BingoRules::goalTextId(BingoType kind, std::int32_t goal) {
    // HIO at tier 1 has goal 1 and takes its text from the 20000 block; at tier 2 the goal is 3
    // and the 21000 block is used.
    const bool plural = (kind == BingoType::HIO || kind == BingoType::HarvestFruits) && goal > 1;
    return (plural ? 21000 : 20000) + static_cast<int>(kind);
}

int BingoRules::countLines(const Achieved& achieved) {
    const auto all = [&achieved](int a, int b, int c) {
        return achieved[std::size_t(a)] && achieved[std::size_t(b)] && achieved[std::size_t(c)] ? 1 : 0;
    };
    int lines = all(0, 4, 8) + all(2, 4, 6);
    // For i = 1 this tests row 3, 4, 5 and column 1, 4, 7. The centre gets no special treatment,
    // so it counts only when marked in achieved.
    for (int i = 0; i < 3; ++i) lines += all(3 * i, 3 * i + 1, 3 * i + 2) + all(i, i + 3, i + 6);
    return lines;
}

}  // namespace tw
