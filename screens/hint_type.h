#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>
#include <iterator>

namespace tw {

// The hints and tutorial prompts the hint UI can show.
#define TW_HINT_TYPE_MEMBERS(X)                                                                               \
    X(Tutorial_Shot, 0) X(Tutorial_Fruits) X(Tutorial_Clear) X(Tutorial_Look) X(Tutorial_Usa) X(Tutorial_Angle) \
    X(Tutorial_Tora) X(Tutorial_Skill) X(Tutorial_Change) X(Tutorial_Home) X(Tutorial_Flag) X(Tutorial_Stardrop) \
    X(Tutorial_GameOver) X(Boss_Hawk) X(Boss_Hawk_Defeat) X(Boss_Shou_First)
TW_ENUM(HintType, std::int32_t, TW_HINT_TYPE_MEMBERS)

// Other names the game gives the same table.
using HintKind = HintType;
using HintID = HintType;

// The progress bit a hint sets once it has been seen; 0 for a value outside
// the table.
constexpr std::uint64_t hintProgressBit(HintType hint) {
    constexpr int cBits[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 19, 23, 21, 22, 26};
    const auto index = static_cast<std::int32_t>(hint);
    if (index < 0 || index >= static_cast<std::int32_t>(std::size(cBits))) return 0;
    return std::uint64_t{1} << cBits[index];
}

// The kinds whose ball may not be aimed while the player reads.
constexpr bool hintFreezesBall(HintType hint) {
    switch (hint) {
        case HintType::Tutorial_Fruits:
        case HintType::Tutorial_Look:
        case HintType::Tutorial_Angle:
        case HintType::Tutorial_Skill:
        case HintType::Tutorial_Change: return true;
        default: return false;
    }
}

// The kinds that talk in the ordinary window rather than the hint's.
constexpr bool hintUsesNormalWindow(HintType hint) { return hint == HintType::Boss_Shou_First; }

}  // namespace tw
