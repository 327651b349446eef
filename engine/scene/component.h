#pragma once

#include "engine/base/ref.h"
#include "engine/scene/animator_move.h"
#include "engine/scene/collision.h"
#include "engine/sequence/sequence.h"
#include "engine/sequence/sequence_host.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class SceneObject;
class Transform;

// The lifecycle, in one place.
//
// awake      once, when the object is first active in hierarchy: inside
//            instantiate, addComponent or setActive(true). A built tree
//            (instantiate, scene load) exists in full before the first awake;
//            then, depth-first, each active object's components get awake,
//            then that object's enabled components get onEnable.
// onEnable   every time the component becomes enabled on an object active in
//            hierarchy (after awake on the first time). onDisable mirrors it.
//            Deactivating the object in hierarchy also stops every sequence
//            hosted by its components; disabling a component does not.
// start      once, in the next start pass (after input, before each fixed
//            step, after the fixed steps), when active and enabled; before
//            the component's first fixedUpdate and update. Components
//            created during a pass start in the next pass.
// fixedUpdate, update, lateUpdate
//            on started, enabled components of active objects, ordered by
//            executionOrder() then creation. Components created during a walk
//            are seen from the next walk; destroyed ones are skipped at once.
// trigger/collision hooks
//            after each fixed step's simulation, on enabled components.
// destroy    at the call: out of every lookup, sequences stopped, Refs empty,
//            no hooks. At the end of the frame: onDisable (if enabled) and
//            onDestroy (if awake ran), then the memory is freed.
// A hook that throws is logged as "[ClassName] ..." and the frame goes on.
class Component : public RefTarget, public SequenceHost {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    SceneObject& sceneObject() const { return *mObject; }
    Transform& transform() const;
    // The engine whose scenes hold this component, and its modules (defined
    // in engine/loop/engine.h): module<M>() for one the engine must have,
    // findModule<M>() for one it may not.
    Engine& engine() const;
    template <class M>
    M& module() const;
    template <class M>
    M* findModule() const;

    bool enabled() const { return mEnabled; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return mDestroyed; }

    // Lower runs earlier in every pass; read once when the component is added.
    virtual int executionOrder() const { return 0; }

    // Unqualified class name, for log tags.
    std::string className() const;
    std::string sequenceHostName() const override { return className(); }

    template <class T>
    T* getComponent() const;

    // Runs the first step now; refused (logged, ended handle) when the object
    // is not active in hierarchy.
    [[nodiscard]] SequenceHandle startSequence(Sequence sequence, std::string_view name = {});
    void stopSequence(const SequenceHandle& handle);
    void stopAllSequences();

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // The empty walk hooks mark themselves, so a type that leaves one empty
    // drops out of that walk after its first call. An override never calls
    // these.
    virtual void fixedUpdate() { mEmptyHooks |= cEmptyFixedUpdate; }
    virtual void update() { mEmptyHooks |= cEmptyUpdate; }
    virtual void lateUpdate() { mEmptyHooks |= cEmptyLateUpdate; }
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onAnimatorMove(const AnimatorMove&) {}
    virtual void onApplicationPause(bool) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class ComponentHooks;
    friend class ComponentPasses;

    SceneObject* mObject = nullptr;
    std::int64_t mSerial = 0;  // creation order, the tie-break of every pass
    int mOrder = 0;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mStarted = false;
    bool mWaitingToStart = false;  // awoken, but not enabled and active at its start pass
    bool mWalked = false;          // in the walks' lists: started, enabled, active, not destroyed
    static constexpr std::uint8_t cEmptyFixedUpdate = 1;
    static constexpr std::uint8_t cEmptyUpdate = 2;
    static constexpr std::uint8_t cEmptyLateUpdate = 4;
    std::uint8_t mEmptyHooks = 0;
    bool mEnableNotified = false;  // onEnable ran and onDisable has not
    bool mDestroyed = false;
};

}  // namespace engine

#include "engine/scene/scene_object.h"  // getComponent's definition
