/*
 * Clamps the server's count: 9 shows seven flags, -2 shows none.
 */
#include "home/friend_rewards.h"

#include <algorithm>

namespace tw {

int FriendRewards::flagsShown(std::int32_t count) { return std::clamp(count, 0, cFlags); }

}  // namespace tw
