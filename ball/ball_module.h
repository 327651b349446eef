#pragma once

#include "engine/loop/engine_module.h"

namespace engine {
class Engine;
}

namespace tw {

// The ball subsystem of one engine: registers its component types so
// scenes, templates and bundles can carry them.
class BallModule : public engine::EngineModule {
public:
    explicit BallModule(engine::Engine& engine);
    ~BallModule() override;
    BallModule(const BallModule&) = delete;
    BallModule& operator=(const BallModule&) = delete;

private:
    engine::Engine& mEngine;
};

}  // namespace tw
