#pragma once

#include <vector>

namespace engine {

class Component;

// The per-frame walks over components: start, fixedUpdate, update and
// lateUpdate, in executionOrder then creation order. Components added during
// a walk join at the next one; destroyed ones are skipped and purged at the
// end of the frame. Steady state allocates nothing.
class ComponentPasses {
public:
    void add(Component& component);
    void queueStart(Component& component);

    void runStart();
    void runFixedUpdate();
    void runUpdate();
    void runLateUpdate();

    // Drops destroyed components; call before their memory goes.
    void purgeDestroyed();

private:
    static bool runsBefore(const Component* a, const Component* b);
    static bool live(const Component& c);
    void mergeAdded();
    template <class Hook>
    void walk(Hook hook);

    std::vector<Component*> mOrdered;
    std::vector<Component*> mAdded;
    std::vector<Component*> mStartQueue;  // queued since the last start pass
    std::vector<Component*> mWaiting;     // not yet enabled and active, in order
    std::vector<Component*> mStartBatch;
};

}  // namespace engine
