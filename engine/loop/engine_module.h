#pragma once

namespace engine {

// A module's share of the frame. Modules register on the Engine and are
// called in registration order at their phase.
class EngineModule {
public:
    virtual ~EngineModule() = default;

    // Each fixed step: push transforms moved by code, then simulate one step (seconds).
    virtual void simulateFixedStep(float deltaTime) { (void)deltaTime; }
    // Each fixed step, after simulating: trigger and collision enter/stay/exit of the step just taken.
    virtual void dispatchContacts() {}
    // Before update: pointer-down, pointer-up and click from this frame's touches.
    virtual void pointerPass() {}
    // After lateUpdate, before scene operations: transfers, requests, platform callbacks.
    virtual void backgroundWork() {}
    // After the background work: drawing and capture, when asked for.
    virtual void draw() {}
};

}  // namespace engine
