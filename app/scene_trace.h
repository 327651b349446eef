#pragma once

#include "app/run_trace.h"
#include "engine/scene/scene_observer.h"

namespace app {

// Scene loads and unloads, and the roots created and destroyed at run time.
class SceneTrace : public engine::SceneObserver {
public:
    explicit SceneTrace(RunTrace& trace) : mTrace(trace) {}
    void sceneLoaded(const engine::Scene& scene) override;
    void sceneUnloaded(const engine::Scene& scene) override;
    void objectCreated(const engine::SceneObject& object) override;
    void objectDestroyed(const engine::SceneObject& object) override;

private:
    RunTrace& mTrace;
};

}  // namespace app
