#pragma once

#include "engine/loop/engine_module.h"

namespace engine {
class ComponentRegistry;
class Engine;
}  // namespace engine

namespace app {

// The demo scenes' own components (Spinner, Spawner, EndEditEcho,
// ContactReporter, ShotDriver): small props that show the engine at work in the runner.
class DemoModule : public engine::EngineModule {
public:
    explicit DemoModule(engine::Engine& engine);
};

// What the module registers, for parsers tested without an engine.
void registerDemoComponents(engine::ComponentRegistry& registry);

}  // namespace app
