#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace engine {

class Component;

// The per-frame walks over components: start, fixedUpdate, update and
// lateUpdate, in executionOrder then creation order.
//
// Each walk visits only the components that are live (started, enabled, on
// an object active in hierarchy, not destroyed) and whose type overrides its
// hook: the manager calls refresh() whenever one of those inputs changes, and
// a component leaves a hook's list the first time the empty base hook runs.
// Within a walk the lists behave as if every component were checked at its
// turn: one that becomes live after the cursor gets the hook in this walk,
// before it waits for the next; one that stops being live is skipped at once.
//
// The start pass sees the components awoken before it began, in order; one
// that is not enabled and active at its turn waits, in no list, until
// refresh() finds it so. Steady frames allocate nothing.
class ComponentPasses {
public:
    // Awake ran: the component starts in a later start pass.
    void queueStart(Component& component);
    // Its enabled flag, its object's activity or its destruction changed.
    void refresh(Component& component);

    void runStart();
    void runFixedUpdate();
    void runUpdate();
    void runLateUpdate();

    // Drops destroyed components; call before their memory goes.
    void purgeDestroyed();

private:
    enum Walk : std::size_t { FixedUpdate, Update, LateUpdate, WalkCount };

    static bool runsBefore(const Component* a, const Component* b);
    static bool live(const Component& c);
    static bool eligibleToStart(const Component& c);
    static bool hookEmpty(const Component& c, std::size_t walk);
    template <class Hook>
    void walk(Walk which, Hook hook);
    void list(Component& c);
    void unlist(Component& c);
    void unlistFrom(Walk which, const Component& c);
    void requeueStart(Component& c);

    std::array<std::vector<Component*>, WalkCount> mLive;  // in order
    Walk mWalking = WalkCount;
    std::size_t mWalkNext = 0;  // index of the next component the walk visits

    std::vector<Component*> mStartQueue;  // awoken or re-eligible since the last pass began
    std::vector<Component*> mStartBatch;  // the running pass's, in order
    bool mStarting = false;
    std::size_t mStartNext = 0;
};

}  // namespace engine
