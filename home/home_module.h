#pragma once

#include "engine/loop/engine_module.h"

namespace engine {
class Engine;
}

namespace tw {

// The home hub: adds its component types to the engine. Nothing of its own
// runs in the frame.
class HomeModule : public engine::EngineModule {
public:
    explicit HomeModule(engine::Engine& engine);
    ~HomeModule() override;
    HomeModule(const HomeModule&) = delete;
    HomeModule& operator=(const HomeModule&) = delete;

private:
    engine::Engine& mEngine;
};

}  // namespace tw
