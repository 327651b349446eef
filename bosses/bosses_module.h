#pragma once

#include "engine/loop/engine_module.h"

namespace engine {
class Engine;
}

namespace tw {

// The bosses and stage characters of one engine: registers their component types.
class BossesModule : public engine::EngineModule {
public:
    explicit BossesModule(engine::Engine& engine);
    ~BossesModule() override;
    BossesModule(const BossesModule&) = delete;
    BossesModule& operator=(const BossesModule&) = delete;

private:
    engine::Engine& mEngine;
};

}  // namespace tw
