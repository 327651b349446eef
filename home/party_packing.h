#pragma once

#include <array>
#include <utility>
#include <vector>

namespace tw {

// The swaps that move the party's members to the front in their order,
// empty slots to the back; each swap moves a slot's decoration with it.
std::vector<std::pair<int, int>> partyPackingSwaps(std::array<bool, 5> filled);

}  // namespace tw
