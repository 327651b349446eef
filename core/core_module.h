#pragma once

#include "engine/loop/engine_module.h"

namespace engine {
class Engine;
}

namespace tw {

// The core services of one engine: registers their component types so
// scenes and templates can carry them. It needs the audio and render modules
// beside it for the sources and particle systems its templates hold.
class CoreModule : public engine::EngineModule {
public:
    explicit CoreModule(engine::Engine& engine);
    ~CoreModule() override;
    CoreModule(const CoreModule&) = delete;
    CoreModule& operator=(const CoreModule&) = delete;

private:
    engine::Engine& mEngine;
};

}  // namespace tw
