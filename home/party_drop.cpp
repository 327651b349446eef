/*
 * Tests a drop position against targets and the window's upper and lower edges, keeping no state.
 */
#include "home/party_drop.h"

namespace tw {

bool PartyDrop::isOn(engine::Vector2 held, engine::Vector2 target) {
    // Comparing squares avoids a root; an offset of (30, 40) gives 2500, exactly the reach, and
    // misses.
    const engine::Vector2 d = held - target;
    return d.x * d.x + d.y * d.y < cReach * cReach;
}

int PartyDrop::slotUnder(engine::Vector2 held, std::span<const engine::Vector2> slots) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (isOn(held, slots[i])) return int(i);
    }
    return -1;
}

bool PartyDrop::leavesParty(engine::Vector2 held) { return held.y > cTopEdge || held.y < cBottomEdge; }

}  // namespace tw
