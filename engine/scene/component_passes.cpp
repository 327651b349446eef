/*
 * Drives component hooks from one sorted list per hook, walked by an index that insertions and
 * removals adjust, so a hook may enable, disable or destroy components mid-walk. A component
 * passes from the start queue into a batch, and once marked started it goes through refresh, which
 * puts it in the lists. Binary searches find it there again, so its order and serial must not
 * change while it is listed.
 */
#include "engine/scene/component_passes.h"

#include "engine/scene/component.h"
#include "engine/scene/component_hooks.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace engine {

bool ComponentPasses::hookEmpty(const Component& c, std::size_t walk) {
    // Indexed by Walk, so the entries must keep that enum's order: walk 1 reads the update bit.
    constexpr std::uint8_t bits[WalkCount] = {Component::cEmptyFixedUpdate, Component::cEmptyUpdate,
                                              Component::cEmptyLateUpdate};
    return (c.mEmptyHooks & bits[walk]) != 0;
}

bool ComponentPasses::runsBefore(const Component* a, const Component* b) {
    // Serials break ties, so lower_bound can land on one exact component among many of equal
    // order.
    if (a->mOrder != b->mOrder) return a->mOrder < b->mOrder;
    return a->mSerial < b->mSerial;
}

bool ComponentPasses::eligibleToStart(const Component& c) {
    return c.mEnabled && !c.mDestroyed && c.mObject->activeInHierarchy();
}

bool ComponentPasses::live(const Component& c) { return c.mStarted && eligibleToStart(c); }

void ComponentPasses::queueStart(Component& component) { mStartQueue.push_back(&component); }

void ComponentPasses::refresh(Component& c) {
    if (c.mWaitingToStart && eligibleToStart(c)) requeueStart(c);
    // mWalked remembers the last outcome, so a repeated call changes nothing.
    if (live(c) != c.mWalked) {
        if (c.mWalked) {
            unlist(c);
        } else {
            list(c);
        }
    }
}

void ComponentPasses::requeueStart(Component& c) {
    c.mWaitingToStart = false;
    // A running pass would have met it at its turn: still ahead, it starts in
    // this pass; already behind, in the next.
    if (mStarting) {
        auto ahead = mStartBatch.begin() + std::ptrdiff_t(mStartNext);
        // With mStartNext at 2, index 1 is the component now starting: if c sorts after it, c goes
        // in at index 2 or later and still runs in this pass.
        if (ahead == mStartBatch.begin() || runsBefore(*(ahead - 1), &c)) {
            mStartBatch.insert(std::upper_bound(ahead, mStartBatch.end(), &c, runsBefore), &c);
            return;
        }
    }
    mStartQueue.push_back(&c);
}

void ComponentPasses::runStart() {
    // Only components queued since the last pass are looked at: scenes hold
    // hundreds of waiting ones, and this runs several times a frame. Starts
    // queued during this pass wait for the next.
    if (mStartQueue.empty()) return;
    std::sort(mStartQueue.begin(), mStartQueue.end(), runsBefore);
    mStartBatch.swap(mStartQueue);
    mStarting = true;
    for (mStartNext = 0; mStartNext < mStartBatch.size();) {
        // Advances before the hook runs, and by index, because the hook may insert into the batch
        // and reallocate it.
        Component& c = *mStartBatch[mStartNext++];
        if (c.mDestroyed || c.mStarted) continue;
        if (!eligibleToStart(c)) {
            c.mWaitingToStart = true;
            continue;
        }
        // Must precede refresh, since live() requires it.
        c.mStarted = true;
        refresh(c);
        ComponentHooks::start(c);
    }
    mStarting = false;
    mStartBatch.clear();
}

void ComponentPasses::list(Component& c) {
    c.mWalked = true;
    for (std::size_t which = 0; which < WalkCount; ++which) {
        if (hookEmpty(c, which)) continue;
        std::vector<Component*>& items = mLive[which];
        auto at = std::upper_bound(items.begin(), items.end(), &c, runsBefore);
        // With the cursor at 3, inserting at 1 shifts the unvisited components, so the cursor
        // becomes 4; inserting at 3 leaves it, and the newcomer is visited next.
        if (which == mWalking && std::size_t(at - items.begin()) < mWalkNext) ++mWalkNext;
        items.insert(at, &c);
    }
}

void ComponentPasses::unlist(Component& c) {
    c.mWalked = false;
    for (std::size_t which = 0; which < WalkCount; ++which) unlistFrom(Walk(which), c);
}

void ComponentPasses::unlistFrom(Walk which, const Component& c) {
    std::vector<Component*>& items = mLive[which];
    auto at = std::lower_bound(items.begin(), items.end(), &c, runsBefore);
    // Absence is normal: list() skips empty hooks, and walk() sweeps them out while mWalked stays
    // true.
    if (at == items.end() || *at != &c) return;
    // A component at index 2 that removes itself has the cursor at 3; stepping back to 2 meets the
    // one that slides into its place.
    if (which == mWalking && std::size_t(at - items.begin()) < mWalkNext) --mWalkNext;
    items.erase(at);
}

template <class Hook>
void ComponentPasses::walk(Walk which, Hook hook) {
    std::vector<Component*>& items = mLive[which];
    mWalking = which;
    bool foundEmpty = false;
    for (mWalkNext = 0; mWalkNext < items.size();) {
        Component& c = *items[mWalkNext++];
        hook(c);
        foundEmpty = foundEmpty || hookEmpty(c, which);
    }
    // WalkCount matches no list, so edits between walks leave the cursor alone.
    mWalking = WalkCount;
    // In one sweep: a scene's first walk finds thousands.
    if (foundEmpty) std::erase_if(items, [which](const Component* c) { return hookEmpty(*c, which); });
}

void ComponentPasses::runFixedUpdate() { walk(FixedUpdate, [](Component& c) { ComponentHooks::fixedUpdate(c); }); }
void ComponentPasses::runUpdate() { walk(Update, [](Component& c) { ComponentHooks::update(c); }); }
void ComponentPasses::runLateUpdate() { walk(LateUpdate, [](Component& c) { ComponentHooks::lateUpdate(c); }); }

void ComponentPasses::purgeDestroyed() {
    std::erase_if(mStartQueue, [](const Component* c) { return c->mDestroyed; });
}

}  // namespace engine
