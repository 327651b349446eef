/*
 * Hands out handle slots and retires them, reusing the latest freed slot first.
 */
#include "engine/base/ref.h"

#include <vector>

namespace engine::HandleTable {

HandleId acquire() {
    detail::Table& t = detail::table();
    if (!t.freeSlots.empty()) {
        std::uint32_t index = t.freeSlots.back();
        t.freeSlots.pop_back();
        return {index, t.generations[index]};
    }
    t.generations.push_back(1);
    return {std::uint32_t(t.generations.size() - 1), 1};
}

void release(HandleId id) {
    if (!alive(id)) return;  // releasing twice (invalidate, then destructor) is normal
    detail::Table& t = detail::table();
    // Raised on release, not on reuse, so old handles read dead at once and a second release stops
    // at the check above.
    ++t.generations[id.index];
    t.freeSlots.push_back(id.index);
}

}  // namespace engine::HandleTable
