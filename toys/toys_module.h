#pragma once

#include "engine/loop/engine_module.h"

namespace engine {
class Engine;
}

namespace tw {

// The stage gimmicks of one engine: registers their component types.
class ToysModule : public engine::EngineModule {
public:
    explicit ToysModule(engine::Engine& engine);
    ~ToysModule() override;
    ToysModule(const ToysModule&) = delete;
    ToysModule& operator=(const ToysModule&) = delete;

private:
    engine::Engine& mEngine;
};

}  // namespace tw
