#pragma once

#include "engine/scene/collision.h"
#include "engine/scene/animator_move.h"
#include "engine/scene/component_passes.h"
#include "engine/scene/scene.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class SceneObject;
class SequenceRunner;
class Transform;

// Owns every scene object and the scenes they live in, keeps activation and
// the hook passes in step, answers the global lookups and defers destruction
// to the end of the frame.
class SceneManager {
public:
    explicit SceneManager(SequenceRunner& sequences);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    SequenceRunner& sequences() const { return mSequences; }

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

    // An empty scene, loaded at once (runtime scenes, tests).
    Scene& createScene(std::string name);
    Scene* getSceneByName(std::string_view name) const;
    Scene* activeScene() const { return mActiveScene; }
    void setActiveScene(Scene& scene);
    const Scene& keptScene() const { return *mKept; }
    int sceneCount() const { return int(mScenes.size()); }
    Scene& sceneAt(int index) const { return *mScenes[std::size_t(index)]; }

    // Frame phases, driven by the Engine.
    void runStartPass() { mPasses.runStart(); }
    void runFixedUpdate() { mPasses.runFixedUpdate(); }
    void runUpdate() { mPasses.runUpdate(); }
    void runLateUpdate() { mPasses.runLateUpdate(); }
    void releaseDestroyed();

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

    // Used by SceneObject, Transform and Component; not for game code.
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
    void unloadScene(Scene& scene);
    Scene& addLoadedScene(std::string name);

private:
    template <class Hook>
    void dispatch(SceneObject& target, Hook hook);
    void attachChild(SceneObject& object, SceneObject& parent);
    void attachRoot(SceneObject& object, Scene& scene);
    void detach(SceneObject& object);
    void refreshActivation(SceneObject& top);
    void activate(SceneObject& object);
    void deactivate(SceneObject& object);
    void markDestroyed(SceneObject& object);
    void finalHooks(Component& component);
    Scene& targetScene();

    SequenceRunner& mSequences;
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
