#include "engine/audio/audio_components.h"

#include "engine/audio/cue_source.h"
#include "engine/scene/component_registry.h"

namespace engine {

void registerAudioComponents(ComponentRegistry& registry) { registry.add<CueSource>("CueSource"); }

}  // namespace engine
