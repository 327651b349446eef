#pragma once

#include "engine/loop/engine_module.h"

namespace engine {
class Engine;
}

namespace tw {

// The title, menu, hint and help screens: adds their component types to the
// engine. Nothing of its own runs in the frame.
class ScreensModule : public engine::EngineModule {
public:
    explicit ScreensModule(engine::Engine& engine);
    ~ScreensModule() override;
    ScreensModule(const ScreensModule&) = delete;
    ScreensModule& operator=(const ScreensModule&) = delete;

private:
    engine::Engine& mEngine;
};

}  // namespace tw
