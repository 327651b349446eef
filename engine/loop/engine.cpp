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
    mClock.beginFrame();  // F0
    Input::beginFrame(mClock.frameCount());  // F1
    mScenes.runStartPass();  // F2
    while (mClock.nextFixedStep()) {  // F3
        mScenes.runStartPass();
        mScenes.runFixedUpdate();
        for (EngineModule* m : mModules) m->simulateFixedStep(FrameClock::cFixedDeltaTime);
        for (EngineModule* m : mModules) m->dispatchContacts();
        mSequences.resumeFixedStepWaits();
    }
    mClock.endFixedSteps();
    mScenes.runStartPass();  // F4
    for (EngineModule* m : mModules) m->pointerPass();  // F5
    mScenes.runUpdate();  // F6
    mSequences.resumeFrameWaits();  // F7
    mScenes.runLateUpdate();  // F8
    for (EngineModule* m : mModules) m->backgroundWork();  // F9
    mScenes.applySceneChanges();
    for (EngineModule* m : mModules) m->draw();  // F10
    mSequences.resumeEndOfFrameWaits();  // F11
    mScenes.releaseDestroyed();  // F12
    mSequences.releaseEnded();
}

}  // namespace engine
