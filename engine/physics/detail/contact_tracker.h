#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/physics/contact_event.h"

namespace engine::detail {

// One side of a touching pair as the step found it.
struct PairSide {
    ColliderId collider;
    std::uint64_t owner = 0;
    BodyId body;
    std::array<ContactPoint, kMaxContactPoints> contacts{};  // seen from this side
};

struct TouchingPair {
    ContactKind kind = ContactKind::Collision;
    PairSide a;  // a.collider < b.collider once the step is finished
    PairSide b;
    int contactCount = 0;
};

// Turns the pairs touching after each step into enter/stay/exit events by
// comparing them with the previous step's pairs.
class ContactTracker {
public:
    // Room for a busy stage's touching pairs, so that steps do not grow it.
    ContactTracker() {
        mCurrent.reserve(64);
        mPrevious.reserve(64);
        mEvents.reserve(128);
    }
    void beginStep() { mCurrent.clear(); }
    // Pairs are added in place, their sides in either order.
    TouchingPair& add(const TouchingPair& pair) { return mCurrent.emplace_back(pair); }
    std::size_t added() const { return mCurrent.size(); }
    // The pair of the two colliders, as added from index `first` on; null when none is.
    TouchingPair* find(std::size_t first, ColliderId a, ColliderId b);
    // Sorted: owner, collider, other owner, other collider, kind, phase.
    const std::vector<ContactEvent>& finishStep();
    // Drops the collider's pairs so that they end without an exit.
    void forget(ColliderId collider);
    // For a step that did not run.
    const std::vector<ContactEvent>& noEvents() {
        mEvents.clear();
        return mEvents;
    }

private:
    void emit(const TouchingPair& pair, ContactPhase phase);

    std::vector<TouchingPair> mCurrent;
    std::vector<TouchingPair> mPrevious;
    std::vector<ContactEvent> mEvents;
};

}  // namespace engine::detail
