#pragma once

#include "engine/loop/engine_module.h"

namespace engine {
class Engine;
}  // namespace engine

namespace app {

// The demo scenes' own components (Spinner, Spawner, EndEditEcho,
// ContactReporter): small props that show the engine at work in the runner.
class DemoModule : public engine::EngineModule {
public:
    explicit DemoModule(engine::Engine& engine);
};

}  // namespace app
