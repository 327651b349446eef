#pragma once

#include "engine/base/enum_names.h"

#include <cstdint>

namespace tw {

// The challenge of a bingo cell, and the index of its counter. Invalid is
// the free centre cell, which has no challenge.
#define TW_BINGO_TYPE_MEMBERS(X)                                                                              \
    X(Invalid, -1) X(ClearedStage, 0) X(ClearedInaRow) X(ClearedInTwo) X(ClearedInThree) X(HIO)             \
    X(ClearedStageID) X(MaxScore) X(GotBuddy) X(GotStardrop) X(HarvestFruits) X(GotFruits) X(GotApple)     \
    X(GotBanana) X(GotPear) X(GotCherry) X(UseSkill) X(GotStardusts) X(Gameover) X(GotFavorite) X(UseDash) \
    X(UseGlider) X(BigBuddyPlay) X(SmallBuddyPlay) X(ShareGame) X(GotBerry)
TW_ENUM(BingoType, std::int32_t, TW_BINGO_TYPE_MEMBERS)
#undef TW_BINGO_TYPE_MEMBERS

}  // namespace tw
