#pragma once

#include "engine/scene/collision.h"
#include "engine/scene/animator_move.h"
#include "engine/scene/component_passes.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_observer.h"
#include "engine/scene/scene_operation.h"
#include "engine/scene/scratch_lists.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class ComponentRegistry;
class Engine;
class SceneLibrary;
class SceneObject;
class SequenceRunner;
class Template;
class Transform;

// Where an instantiated copy goes. Nothing set: the source's own placement,
// no parent. position: there, with identity rotation. parent alone: a child
// keeping the source's local placement. name: the copy's root is renamed.
struct Placement {
    std::optional<Vector3> position{};
    Transform* parent = nullptr;
    std::optional<std::string> name{};
};

enum class LoadMode { Single, Additive };

// Owns every scene object and the scenes they live in, keeps activation and
// the hook passes in step, answers the global lookups and defers destruction
// to the end of the frame.
class SceneManager {
public:
    SceneManager(Engine& engine, SequenceRunner& sequences, SceneLibrary& library, const ComponentRegistry& registry);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    Engine& engine() const { return mEngine; }
    SequenceRunner& sequences() const { return mSequences; }
    SceneLibrary& library() const { return mLibrary; }

    // The whole copy is built first; then awake and onEnable run depth-first
    // for its active objects, all before the call returns. An inactive source
    // root gives an inactive copy whose awake waits for its first activation.
    // Null (logged) for a template whose file failed to load.
    SceneObject* instantiate(const Template& source, const Placement& placement = {});
    SceneObject* instantiate(const SceneObject& source, const Placement& placement = {});

    // Applied in the background phase of this frame. Single unloads every
    // loaded scene first (the caller's own included; the kept set stays) and
    // makes the new one active. A name with no file is refused with a log.
    void loadScene(std::string_view name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<SceneOperation> loadSceneAsync(std::string_view name, LoadMode mode = LoadMode::Additive);
    // Null when no scene of that name is loaded: there is nothing to wait for.
    std::shared_ptr<SceneOperation> unloadSceneAsync(std::string_view name);
    // Frames a background operation takes; 1 unless set.
    void setOperationFrames(int frames) { mOperationFrames = frames; }
    // Not owned; nullptr for none.
    void setObserver(SceneObserver* observer) { mObserver = observer; }
    // Builds a scene now, outside the frame (the runner's first scene, tests).
    // False, with error naming file, object and field, when it cannot load.
    bool loadSceneNow(std::string_view name, LoadMode mode, std::string& error);

    // Without a parent the object becomes a root of the active scene.
    SceneObject& createObject(std::string name, Transform* parent = nullptr);
    void destroy(SceneObject& object);
    void destroy(Component& component);
    // Moves a root out of its scene into the set that survives scene changes.
    void keepAcrossScenes(SceneObject& object);

    // Active objects only. "A/B/C" starts at a root named A, then one direct
    // child per segment. Loaded scenes in load order, then the kept set, each
    // depth-first in document order.
    SceneObject* findObject(std::string_view nameOrPath) const;
    std::vector<SceneObject*> findObjectsWithTag(std::string_view tag) const;
    SceneObject* findObjectWithTag(std::string_view tag) const;
    SceneObject* mainCamera() const { return findObjectWithTag("MainCamera"); }

    Scene* getSceneByName(std::string_view name) const;
    Scene* activeScene() const { return mActiveScene; }
    void setActiveScene(Scene& scene);
    const Scene& keptScene() const { return *mKept; }
    int sceneCount() const { return int(mScenes.size()); }
    // In load order; index within 0..sceneCount()-1.
    const Scene& sceneAt(int index) const { return *mScenes[std::size_t(index)]; }

    // Frame phases, driven by the Engine.
    void runStartPass() { mPasses.runStart(); }
    void runFixedUpdate() { mPasses.runFixedUpdate(); }
    void runUpdate() { mPasses.runUpdate(); }
    void runLateUpdate() { mPasses.runLateUpdate(); }
    void releaseDestroyed();
    void applySceneChanges();  // background phase: operations, then loads and unloads

    // Contact and animator dispatch, for the modules that detect them:
    // enabled components of an active, live object, in component order.
    void sendTriggerEnter(SceneObject& target, Collider& other);
    void sendTriggerStay(SceneObject& target, Collider& other);
    void sendTriggerExit(SceneObject& target, Collider& other);
    void sendCollisionEnter(SceneObject& target, const Collision& collision);
    void sendCollisionStay(SceneObject& target, const Collision& collision);
    void sendCollisionExit(SceneObject& target, const Collision& collision);
    void sendAnimatorMove(SceneObject& target, const AnimatorMove& move);
    void sendApplicationPause(bool paused);

private:
    friend class Component;
    friend class SceneObject;
    friend class Transform;
    friend class TreeBuilder;

    // For SceneObject, Transform, Component and TreeBuilder.
    Component& attachComponent(SceneObject& object, std::unique_ptr<Component> component);
    void setActive(SceneObject& object, bool active);
    void setEnabled(Component& component, bool enabled);
    void reparent(SceneObject& object, SceneObject* parent, bool keepWorldPlacement);
    void setSiblingIndex(SceneObject& object, int index);
    int siblingIndex(const SceneObject& object) const;

    // Building trees (instantiate, scene load): objects made detached, with
    // no hooks, then placed and activated in one go.
    SceneObject& createDetached(std::string name);
    void placeBuilt(SceneObject& root, SceneObject* parent, Scene* scene);
    void placeBuiltScene(const std::vector<SceneObject*>& roots, Scene& scene);
    void unloadScene(Scene& scene);
    Scene& addLoadedScene(std::string name);


    template <class Hook>
    void dispatch(SceneObject& target, Hook hook);
    void attachChild(SceneObject& object, SceneObject& parent);
    void attachRoot(SceneObject& object, Scene& scene);
    void detach(SceneObject& object);
    void refreshActivation(SceneObject& top);
    void refreshActivation(std::span<SceneObject* const> tops);
    void activate(SceneObject& object);
    void deactivate(SceneObject& object);
    void markDestroyed(SceneObject& object);
    void finalHooks(Component& component);
    Scene& targetScene();
    SceneObject* place(SceneObject* copy, const Placement& placement);

    struct PendingChange {
        std::string scene;
        bool load = true;
        LoadMode mode = LoadMode::Single;
        std::shared_ptr<SceneOperation> operation;  // null for a load at once
    };
    void apply(const PendingChange& change);

    Engine& mEngine;
    SequenceRunner& mSequences;
    SceneLibrary& mLibrary;
    const ComponentRegistry& mRegistry;
    std::vector<PendingChange> mPending;
    int mOperationFrames = 1;
    SceneObserver* mObserver = nullptr;
    Scene* mPlacingScene = nullptr;  // the scene whose loaded objects are waking
    ScratchLists<Component*> mComponentScratch;  // hooks may add or remove components meanwhile
    ScratchLists<SceneObject*> mObjectScratch;
    bool mUnloading = false;  // objects leaving with their scene are not reported one by one
    ComponentPasses mPasses;
    std::map<int, std::unique_ptr<SceneObject>> mObjects;
    std::vector<std::unique_ptr<Scene>> mScenes;  // load order
    std::unique_ptr<Scene> mKept;
    Scene* mActiveScene = nullptr;
    std::vector<SceneObject*> mDestroyedRoots;
    std::vector<std::unique_ptr<Component>> mDestroyedComponents;
    int mNextObjectId = 1;
    std::int64_t mNextSerial = 1;
};

}  // namespace engine
