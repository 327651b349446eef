#include "home/party_packing.h"

namespace tw {

// Only a member is swapped forward: swapping two empty slots would shuffle
// the decorations left on them and change a party that is already packed.
std::vector<std::pair<int, int>> partyPackingSwaps(std::array<bool, 5> filled) {
    std::vector<std::pair<int, int>> swaps;
    const int slots = static_cast<int>(filled.size());
    for (int a = 0; a < slots - 1; ++a) {
        if (filled[std::size_t(a)]) continue;
        int b = a + 1;
        while (b < slots && !filled[std::size_t(b)]) ++b;
        if (b == slots) break;  // no member behind it
        swaps.emplace_back(a, b);
        std::swap(filled[std::size_t(a)], filled[std::size_t(b)]);
    }
    return swaps;
}

}  // namespace tw
