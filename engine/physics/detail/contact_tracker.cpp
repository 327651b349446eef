/*
 * Merges this step's touching pairs with the last step's to produce enter, stay and exit events,
 * two for each pair so that either collider hears of the other. Pairs gather in mCurrent after
 * beginStep; finishStep sorts them, walks them against mPrevious, then swaps the lists so that
 * this step becomes the past of the next. The returned events live in mEvents and last until the
 * next finishStep or noEvents.
 */
#include "engine/physics/detail/contact_tracker.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace engine::detail {

namespace {

// The kind is part of the key, so two colliders whose contact changes kind get an exit for the old
// one and an enter for the new.
auto pairKey(const TouchingPair& pair) { return std::tuple(pair.a.collider, pair.b.collider, pair.kind); }

bool pairLess(const TouchingPair& x, const TouchingPair& y) { return pairKey(x) < pairKey(y); }

ContactEvent sideEvent(const TouchingPair& pair, const PairSide& self, const PairSide& other,
                       ContactPhase phase) {
    ContactEvent event;
    event.kind = pair.kind;
    event.phase = phase;
    event.collider = self.collider;
    event.owner = self.owner;
    event.body = self.body;
    event.otherCollider = other.collider;
    event.otherOwner = other.owner;
    event.otherBody = other.body;
    // An exit is built from the previous step's pair, whose points are out of date, so its contact
    // fields keep their defaults.
    if (pair.kind == ContactKind::Collision && phase != ContactPhase::Exit) {
        event.contacts = self.contacts;
        event.contactCount = pair.contactCount;
    }
    return event;
}

auto eventKey(const ContactEvent& e) {
    return std::tuple(e.owner, e.collider, e.otherOwner, e.otherCollider, e.kind, e.phase);
}

}  // namespace

void ContactTracker::emit(const TouchingPair& pair, ContactPhase phase) {
    mEvents.push_back(sideEvent(pair, pair.a, pair.b, phase));
    mEvents.push_back(sideEvent(pair, pair.b, pair.a, phase));
}

TouchingPair* ContactTracker::find(std::size_t first, ColliderId a, ColliderId b) {
    for (std::size_t i = first; i < mCurrent.size(); ++i) {
        if (mCurrent[i].a.collider == a && mCurrent[i].b.collider == b) return &mCurrent[i];
    }
    return nullptr;
}

const std::vector<ContactEvent>& ContactTracker::finishStep() {
    for (TouchingPair& pair : mCurrent) {
        if (pair.b.collider < pair.a.collider) std::swap(pair.a, pair.b);
    }
    std::sort(mCurrent.begin(), mCurrent.end(), pairLess);
    // Bullet may hand the same pair over twice; the first one speaks for it.
    mCurrent.erase(std::unique(mCurrent.begin(), mCurrent.end(),
                               [](const TouchingPair& x, const TouchingPair& y) {
                                   return pairKey(x) == pairKey(y);
                               }),
                   mCurrent.end());

    mEvents.clear();
    auto previous = mPrevious.begin();
    // Both lists are sorted by the same key, so one pass is enough. With 1-2 and 1-3 before and
    // 1-3 and 2-4 now, 1-2 exits, 1-3 stays and 2-4 enters.
    for (const TouchingPair& pair : mCurrent) {
        for (; previous != mPrevious.end() && pairLess(*previous, pair); ++previous) {
            emit(*previous, ContactPhase::Exit);
        }
        const bool stayed = previous != mPrevious.end() && !pairLess(pair, *previous);
        emit(pair, stayed ? ContactPhase::Stay : ContactPhase::Enter);
        if (stayed) ++previous;
    }
    for (; previous != mPrevious.end(); ++previous) emit(*previous, ContactPhase::Exit);

    std::sort(mEvents.begin(), mEvents.end(),
              [](const ContactEvent& x, const ContactEvent& y) { return eventKey(x) < eventKey(y); });
    // mCurrent now holds the older pairs, so beginStep must clear it before new ones are added.
    std::swap(mPrevious, mCurrent);
    return mEvents;
}

void ContactTracker::forget(ColliderId collider) {
    std::erase_if(mPrevious, [collider](const TouchingPair& pair) {
        return pair.a.collider == collider || pair.b.collider == collider;
    });
}

}  // namespace engine::detail
