/*
 * Enters the core component types in the registry, each under a fixed name.
 */
#include "core/core_components.h"

#include "core/audio_manager.h"
#include "core/effect_manager.h"
#include "core/play_sound.h"
#include "core/quality_setter.h"
#include "core/sprite_animation.h"
#include "core/touch_demo.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_registrar.h"

namespace tw {

void registerCoreComponents(engine::ComponentRegistry& registry) {
    // Scene files refer to the string and not to the C++ type, so renaming a class must leave its
    // string unchanged or those files no longer match.
    registry.add<TouchInput>("TouchInput");
    registry.add<TouchDemo>("TouchDemo");
    registry.add<AudioManager>("AudioManager");
    registry.add<EffectManager>("EffectManager");
    registry.add<PlaySound>("PlaySound");
    registry.add<SpriteAnimation>("SpriteAnimation");
    registry.add<World>("World");
    registry.add<QualitySetter>("QualitySetter");
}

}  // namespace tw
