#pragma once

#include "engine/base/math_types.h"

#include <array>
#include <span>

namespace tw {

// Where a character let go in the party window lands. Positions are the
// window's centred units; "on" something means within 50 units of it.
class PartyDrop {
public:
    static constexpr float cReach = 50.0f;
    static constexpr float cTopEdge = 352.0f;      // a member let go above this leaves the party
    static constexpr float cBottomEdge = -267.0f;  // ... or below this

    static bool isOn(engine::Vector2 held, engine::Vector2 target);
    // The first slot under the character, or -1.
    static int slotUnder(engine::Vector2 held, std::span<const engine::Vector2> slots);
    // A member dropped on neither a slot nor a drink leaves only beyond the edges.
    static bool leavesParty(engine::Vector2 held);
};

}  // namespace tw
