#pragma once

#include "engine/loop/engine_module.h"
#include "engine/base/frame_clock.h"
#include "engine/scene/asset_resolvers.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_manager.h"
#include "engine/sequence/sequence_runner.h"

#include <vector>

namespace engine {

// Owns the clock, the sequences and the scenes, and runs one frame per
// step(). Binds the class-wide Time facade while it lives; an engine per
// test leaves nothing behind for the next.
//
// Frame order of step():
//    0. clock: frame time, scaled delta, time, real time, frame count
//    1. input for the frame is frozen
//    2. start pass
//    3. each due fixed step: start pass, fixedUpdate, simulate, contacts,
//       fixed-step sequences (delta and time read the step's)
//    4. start pass
//    5. UI pointer pass
//    6. update
//    7. sequences: frame, seconds, realtime, predicates (in suspension order)
//    8. lateUpdate
//    9. background work, then scene operations and pending loads/unloads
//   10. drawing and capture
//   11. end-of-frame sequences
//   12. destroyed objects and components: onDisable, onDestroy, free
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void step();

    FrameClock& clock() { return mClock; }
    SequenceRunner& sequences() { return mSequences; }
    SceneManager& scenes() { return mScenes; }
    // Modules add their component types and asset kinds here before the
    // first scene loads; the scene module's own are in from the start.
    ComponentRegistry& components() { return mComponents; }
    AssetResolvers& assets() { return mAssets; }
    SceneLibrary& library() { return mLibrary; }

    void addModule(EngineModule& module);
    void removeModule(EngineModule& module);

private:
    FrameClock mClock;
    SequenceRunner mSequences;
    ComponentRegistry mComponents;
    AssetResolvers mAssets;
    SceneLibrary mLibrary;
    SceneManager mScenes;
    std::vector<EngineModule*> mModules;
};

}  // namespace engine
