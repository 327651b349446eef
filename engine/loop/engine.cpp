#include "engine/loop/engine.h"

#include "engine/loop/stand_in/time.h"

#include <algorithm>

namespace engine {

Engine::Engine() : mSequences(mClock), mScenes(mSequences) { Time::bind(&mClock); }

Engine::~Engine() { Time::bind(nullptr); }

void Engine::addModule(EngineModule& module) {
    if (std::find(mModules.begin(), mModules.end(), &module) == mModules.end()) mModules.push_back(&module);
}

void Engine::removeModule(EngineModule& module) { std::erase(mModules, &module); }

void Engine::step() {
    mClock.beginFrame();  // F0
    // F1: input freezes here once the input module lands.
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
    for (EngineModule* m : mModules) m->draw();  // F10
    mSequences.resumeEndOfFrameWaits();  // F11
    mScenes.releaseDestroyed();  // F12
    mSequences.releaseEnded();
}

}  // namespace engine
