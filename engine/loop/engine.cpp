/*
 * Builds the engine with its standard modules, runs the frame in step(), and keeps track of which
 * engine is current. That choice rests on two pieces of state shared by all engines: the list of
 * those alive and the one whose step is running. Modules are called phase by phase from mPhases.
 */
#include "engine/loop/engine.h"

#include <algorithm>

namespace engine {
namespace {

// Engines alive, oldest first; the newest is current between steps.
std::vector<Engine*>& alive() {
    static std::vector<Engine*> engines;
    return engines;
}

// The engine whose step is running, so a step of an older engine reads its own.
Engine* gStepping = nullptr;

}  // namespace

Engine::CurrentEntry::CurrentEntry(Engine* e) : engine(e) { alive().push_back(e); }

Engine::CurrentEntry::~CurrentEntry() {
    // Erases by value, so engines may end in any order, not just newest first.
    std::erase(alive(), engine);
    if (gStepping == engine) gStepping = nullptr;
}

Engine* Engine::current() {
    if (gStepping) return gStepping;
    return alive().empty() ? nullptr : alive().back();
}

Engine::Engine(EngineSettings settings)
    : mCurrent(this),
      mSequences(mClock),
      mLibrary(mComponents, mAssets),
      mScenes(*this, mSequences, mLibrary, mComponents) {
    add<PhysicsModule>();
    add<RenderModule>(settings.renderTable);
    add<AudioModule>();
    add<UiModule>();
    // Made before the bundles module, which takes its requests.
    NetModule& net = add<NetModule>();
    add<BundlesModule>(net.requests(), std::move(settings.bundles));
    add<PlatformModule>();
}

Engine::~Engine() {
    // Sequences stop while the modules and scenes still exist; the members themselves are
    // destroyed only after this body.
    mSequences.stopEverything();
    mRegistry.clear();
}

void Engine::addModule(EngineModule& module) {
    // Adding a module again keeps its first place in the order.
    if (std::find(mPhases.begin(), mPhases.end(), &module) == mPhases.end()) mPhases.push_back(&module);
}

void Engine::removeModule(EngineModule& module) { std::erase(mPhases, &module); }

void Engine::step() {
    // Saved so that a step run inside another engine's step hands the current role back when it
    // ends.
    Engine* outer = gStepping;
    gStepping = this;
    // The order is the one listed in engine.h.
    mClock.beginFrame();
    mInput.beginFrame(mClock.frameCount());
    mScenes.runStartPass();
    // May run no times or several in one frame, depending on what the clock has due.
    while (mClock.nextFixedStep()) {
        mScenes.runStartPass();
        mScenes.runFixedUpdate();
        for (EngineModule* m : mPhases) m->simulateFixedStep(FrameClock::cFixedDeltaTime);
        // A loop of its own, so every module has simulated the step before any contact is
        // dispatched.
        for (EngineModule* m : mPhases) m->dispatchContacts();
        mSequences.resumeFixedStepWaits();
    }
    mClock.endFixedSteps();
    mScenes.runStartPass();
    for (EngineModule* m : mPhases) m->pointerPass();
    mScenes.runUpdate();
    mSequences.resumeFrameWaits();
    mScenes.runLateUpdate();
    for (EngineModule* m : mPhases) m->backgroundWork();
    mScenes.applySceneChanges();
    for (EngineModule* m : mPhases) m->draw();
    mSequences.resumeEndOfFrameWaits();
    mScenes.releaseDestroyed();
    mSequences.releaseEnded();
    gStepping = outer;
}

}  // namespace engine
