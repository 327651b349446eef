#pragma once

#include "ball/rumblet_id.h"

#include <array>
#include <cstdint>

namespace tw {

// What the friend code window makes of the server's count of players who
// registered the player's code. The server's range is not bounded, so the
// seven flags and the remain text read the count clamped to 0..7.
class FriendRewards {
public:
    static constexpr int cFlags = 7;

    struct Reward {
        std::int32_t atLeast;
        RumbletID member;
    };
    // In the order they join.
    static constexpr std::array<Reward, 3> cRewards{{{1, RumbletID::Kero_Buriki},
                                                     {4, RumbletID::Zou_Ancient},
                                                     {7, RumbletID::Unicorn}}};

    static int flagsShown(std::int32_t count);
    static int remain(std::int32_t count) { return cFlags - flagsShown(count); }
    // A negative count earns nothing.
    static bool earns(std::int32_t count, const Reward& reward) { return count >= reward.atLeast; }
};

}  // namespace tw
