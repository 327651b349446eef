#pragma once

#include "engine/audio/audio_module.h"
#include "engine/base/frame_clock.h"
#include "engine/bundles/bundles_module.h"
#include "engine/input/input_state.h"
#include "engine/loop/engine_module.h"
#include "engine/loop/module_registry.h"
#include "engine/net/net_module.h"
#include "engine/physics/physics_module.h"
#include "engine/platform/platform_module.h"
#include "engine/render/render_module.h"
#include "engine/scene/asset_resolvers.h"
#include "engine/scene/component.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_manager.h"
#include "engine/sequence/sequence_runner.h"
#include "engine/ui/ui_module.h"

#include <filesystem>
#include <vector>

namespace engine {

// What an engine's standard modules are made with; tests point them at
// folders of their own.
struct EngineSettings {
    std::filesystem::path renderTable = RenderModule::defaultTablePath();
    BundleSettings bundles{};
};

// Owns the clock, the input, the sequences, the scenes and the modules, and
// runs one frame per step(). The standard modules (physics, render, audio,
// UI, web requests, bundles, platform) are made with the engine; the game
// adds its own with add<M>(). Modules run their phases in the order they
// were made.
//
// The static facades (Time, Input, Physics) read the current engine: the one
// whose step is running, else the newest engine alive. Making an engine
// makes it current; destroying it gives the role back to the one before.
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
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Null when no engine is alive.
    static Engine* current();

    void step();

    FrameClock& clock() { return mClock; }
    InputState& input() { return mInput; }
    SequenceRunner& sequences() { return mSequences; }
    SceneManager& scenes() { return mScenes; }
    // Modules add their component types and asset kinds here before the
    // first scene loads.
    ComponentRegistry& components() { return mComponents; }
    AssetResolvers& assets() { return mAssets; }
    SceneLibrary& library() { return mLibrary; }

    // Makes a module owned by this engine: M(engine, args...). One per type;
    // a second add returns the first, with an error.
    template <class M, class... Args>
    M& add(Args&&... args) {
        if (M* existing = mRegistry.find<M>()) {
            ModuleRegistry::reportDuplicate(typeid(M).name());
            return *existing;
        }
        return mRegistry.insert(std::make_unique<M>(*this, std::forward<Args>(args)...));
    }
    // A module this engine must have (a missing one is a programmer error).
    template <class M>
    M& get() const {
        return mRegistry.get<M>();
    }
    template <class M>
    M* find() const {
        return mRegistry.find<M>();
    }

    // The phase list: modules join it when they are made and leave when they
    // end, whether the engine owns them or a test made one beside it.
    void addModule(EngineModule& module);
    void removeModule(EngineModule& module);

private:
    // First member: made before and ended after everything the facades reach.
    struct CurrentEntry {
        explicit CurrentEntry(Engine* engine);
        ~CurrentEntry();
        Engine* engine;
    };

    CurrentEntry mCurrent;
    FrameClock mClock;
    InputState mInput;
    SequenceRunner mSequences;
    ComponentRegistry mComponents;
    AssetResolvers mAssets;
    SceneLibrary mLibrary;
    SceneManager mScenes;
    std::vector<EngineModule*> mPhases;
    // Ended in the destructor, before the scenes: a module's end may still
    // reach the components it serves.
    ModuleRegistry mRegistry;
};

template <class M>
M& Component::module() const {
    return engine().get<M>();
}

template <class M>
M* Component::findModule() const {
    return engine().find<M>();
}

}  // namespace engine
