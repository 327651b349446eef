#pragma once

#include "engine/loop/engine_module.h"

namespace engine {

class Engine;

// Delivers the platform stand-ins' answers (game services, ads) in the
// frame's background phase, on the main thread.
class PlatformModule : public EngineModule {
public:
    explicit PlatformModule(Engine& engine);
    ~PlatformModule() override;
    PlatformModule(const PlatformModule&) = delete;
    PlatformModule& operator=(const PlatformModule&) = delete;

    void backgroundWork() override;

private:
    Engine& mEngine;
};

}  // namespace engine
