/*
 * Puts the CueSource type into the given registry under the key "CueSource".
 */
#include "engine/audio/audio_components.h"

#include "engine/audio/cue_source.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_registrar.h"

namespace engine {

void registerAudioComponents(ComponentRegistry& registry) { registry.add<CueSource>("CueSource"); }

}  // namespace engine
