#pragma once

#include "engine/loop/engine_module.h"

namespace engine {
class Engine;
}  // namespace engine

namespace tw {

// Stage flow and progress: registers the stage components and sets what the
// progress store needs from the device. Its end forgets the store.
class StageModule : public engine::EngineModule {
public:
    explicit StageModule(engine::Engine& engine);
    ~StageModule() override;
    StageModule(const StageModule&) = delete;
    StageModule& operator=(const StageModule&) = delete;

private:
    engine::Engine& mEngine;
};

}  // namespace tw
