#pragma once

namespace engine {

class Scene;
class SceneObject;

// Told what changes in the scene graph, for traces and tools. Only roots are
// reported for objects: a built tree is one event, and objects that go with
// their scene are covered by sceneUnloaded.
class SceneObserver {
public:
    virtual ~SceneObserver() = default;
    virtual void sceneLoaded(const Scene& scene) { (void)scene; }
    virtual void sceneUnloaded(const Scene& scene) { (void)scene; }
    // A runtime root or an instantiated tree, after its awake; not a tree
    // that a loading scene's objects build under themselves as they wake.
    virtual void objectCreated(const SceneObject& object) { (void)object; }
    // At the destroy call, while the object can still be read.
    virtual void objectDestroyed(const SceneObject& object) { (void)object; }
};

}  // namespace engine
