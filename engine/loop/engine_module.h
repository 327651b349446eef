#pragma once

namespace engine {

// A module's share of the frame. Modules register on the Engine and are
// called in registration order at their phase.
class EngineModule {
public:
    virtual ~EngineModule() = default;

    // F3 (b): push transforms moved by code, then simulate one step (seconds).
    virtual void simulateFixedStep(float deltaTime) { (void)deltaTime; }
    // F3 (c): trigger and collision enter/stay/exit of the step just taken.
    virtual void dispatchContacts() {}
    // F5: pointer-down, pointer-up and click from this frame's touches.
    virtual void pointerPass() {}
    // F9, before scene operations: transfers, requests, platform callbacks.
    virtual void backgroundWork() {}
    // F10: drawing and capture, when asked for.
    virtual void draw() {}
};

}  // namespace engine
