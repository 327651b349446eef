#pragma once

#include "engine/loop/engine_module.h"

namespace engine {
class Engine;
}

namespace tw {

// The tweens, controllers, tint pulse, buttons, HUD and widgets: adds their component types to the
// engine. Nothing of its own runs in the frame; the components step themselves.
class UIAnimationModule : public engine::EngineModule {
public:
    explicit UIAnimationModule(engine::Engine& engine);
    ~UIAnimationModule() override;
    UIAnimationModule(const UIAnimationModule&) = delete;
    UIAnimationModule& operator=(const UIAnimationModule&) = delete;

private:
    engine::Engine& mEngine;
};

}  // namespace tw
