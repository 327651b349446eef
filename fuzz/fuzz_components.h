#pragma once

#include "app/demo_module.h"
#include "engine/audio/audio_components.h"
#include "engine/physics/physics_components.h"
#include "engine/render/render_components.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/ui_components.h"

// The engine's own component types and the demo props, which the seeds use.
inline void registerFuzzedComponents(engine::ComponentRegistry& registry) {
    engine::registerAudioComponents(registry);
    engine::registerPhysicsComponents(registry);
    engine::registerRenderComponents(registry);
    engine::registerUiComponents(registry);
    app::registerDemoComponents(registry);
}
