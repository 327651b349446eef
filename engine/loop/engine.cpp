#include "engine/loop/engine.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_components.h"

#include <algorithm>

namespace engine {

// The class-wide facades start clean and are left clean, so one engine per
// test or run sees nothing of the one before. Set an input source after
// creating the engine.
Engine::Engine()
    : mSequences(mClock), mLibrary(mComponents, mAssets), mScenes(mSequences, mLibrary, mComponents) {
    registerSceneComponents(mComponents);
    Input::reset();
    Time::reset();
    Time::bind(&mClock);
}

Engine::~Engine() {
    mSequences.stopEverything();
    Time::reset();
    Input::reset();
}

void Engine::addModule(EngineModule& module) {
    if (std::find(mModules.begin(), mModules.end(), &module) == mModules.end()) mModules.push_back(&module);
}

void Engine::removeModule(EngineModule& module) { std::erase(mModules, &module); }

void Engine::step() {
    // The order is the one listed in engine.h.
    mClock.beginFrame();
    Input::beginFrame(mClock.frameCount());
    mScenes.runStartPass();
    while (mClock.nextFixedStep()) {
        mScenes.runStartPass();
        mScenes.runFixedUpdate();
        for (EngineModule* m : mModules) m->simulateFixedStep(FrameClock::cFixedDeltaTime);
        for (EngineModule* m : mModules) m->dispatchContacts();
        mSequences.resumeFixedStepWaits();
    }
    mClock.endFixedSteps();
    mScenes.runStartPass();
    for (EngineModule* m : mModules) m->pointerPass();
    mScenes.runUpdate();
    mSequences.resumeFrameWaits();
    mScenes.runLateUpdate();
    for (EngineModule* m : mModules) m->backgroundWork();
    mScenes.applySceneChanges();
    for (EngineModule* m : mModules) m->draw();
    mSequences.resumeEndOfFrameWaits();
    mScenes.releaseDestroyed();
    mSequences.releaseEnded();
}

}  // namespace engine
