#include "engine/scene/component_passes.h"

#include "engine/scene/component.h"
#include "engine/scene/component_hooks.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <iterator>

namespace engine {

bool ComponentPasses::runsBefore(const Component* a, const Component* b) {
    if (a->mOrder != b->mOrder) return a->mOrder < b->mOrder;
    return a->mSerial < b->mSerial;
}

bool ComponentPasses::live(const Component& c) {
    return c.mStarted && c.mEnabled && !c.mDestroyed && c.mObject->activeInHierarchy();
}

void ComponentPasses::add(Component& component) { mAdded.push_back(&component); }

void ComponentPasses::queueStart(Component& component) { mStartQueue.push_back(&component); }

void ComponentPasses::mergeAdded() {
    for (Component* c : mAdded) {
        if (c->mDestroyed) continue;
        mOrdered.insert(std::upper_bound(mOrdered.begin(), mOrdered.end(), c, runsBefore), c);
    }
    mAdded.clear();
}

void ComponentPasses::runStart() {
    // The waiting starts stay in order, so only the newly queued ones are
    // sorted: scenes hold thousands of inactive components, and this runs
    // several times a frame. Starts queued during this pass wait for the next.
    std::sort(mStartQueue.begin(), mStartQueue.end(), runsBefore);
    std::merge(mWaiting.begin(), mWaiting.end(), mStartQueue.begin(), mStartQueue.end(),
               std::back_inserter(mStartBatch), runsBefore);
    mStartQueue.clear();
    mWaiting.clear();
    for (Component* c : mStartBatch) {
        if (c->mDestroyed || c->mStarted) continue;
        if (!c->mEnabled || !c->mObject->activeInHierarchy()) {
            mWaiting.push_back(c);  // starts once enabled and active
            continue;
        }
        c->mStarted = true;
        ComponentHooks::start(*c);
    }
    mStartBatch.clear();
}

template <class Hook>
void ComponentPasses::walk(Hook hook) {
    mergeAdded();
    // Index walk over a list that only grows at the next merge.
    const std::size_t count = mOrdered.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& c = *mOrdered[i];
        if (live(c)) hook(c);
    }
}

void ComponentPasses::runFixedUpdate() { walk([](Component& c) { ComponentHooks::fixedUpdate(c); }); }
void ComponentPasses::runUpdate() { walk([](Component& c) { ComponentHooks::update(c); }); }
void ComponentPasses::runLateUpdate() { walk([](Component& c) { ComponentHooks::lateUpdate(c); }); }

void ComponentPasses::purgeDestroyed() {
    auto destroyed = [](const Component* c) { return c->mDestroyed; };
    std::erase_if(mOrdered, destroyed);
    std::erase_if(mAdded, destroyed);
    std::erase_if(mStartQueue, destroyed);
    std::erase_if(mWaiting, destroyed);
}

}  // namespace engine
