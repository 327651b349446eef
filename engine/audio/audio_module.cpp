/*
 * Ties the module to its engine: construction registers the components, then adds the module;
 * destruction removes it.
 */
#include "engine/audio/audio_module.h"

#include "engine/audio/audio_components.h"
#include "engine/loop/engine.h"

namespace engine {

AudioModule::AudioModule(Engine& engine) : mEngine(engine) {
    registerAudioComponents(engine.components());
    engine.addModule(*this);
}

AudioModule::~AudioModule() { mEngine.removeModule(*this); }

}  // namespace engine
