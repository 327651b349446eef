#include "engine/audio/audio_module.h"

#include "engine/audio/audio_components.h"
#include "engine/base/log.h"
#include "engine/loop/engine.h"

#include <map>

namespace engine {
namespace {

// Looked up by address only, never walked.
std::map<const SceneManager*, AudioModule*>& modules() {
    static std::map<const SceneManager*, AudioModule*> byScenes;
    return byScenes;
}

}  // namespace

AudioModule::AudioModule(Engine& engine) : mEngine(engine) {
    registerAudioComponents(engine.components());
    if (!modules().emplace(&engine.scenes(), this).second) {
        Log::warning("[AudioModule] this engine already has an audio module; its sources keep the first");
    }
    engine.addModule(*this);
}

AudioModule::~AudioModule() {
    mEngine.removeModule(*this);
    auto found = modules().find(&mEngine.scenes());
    if (found != modules().end() && found->second == this) modules().erase(found);
}

AudioModule* AudioModule::of(const SceneManager& scenes) {
    auto found = modules().find(&scenes);
    return found == modules().end() ? nullptr : found->second;
}

}  // namespace engine
