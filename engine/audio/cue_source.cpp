/*
 * Wraps a sound source that is built on first use and forwards the component's calls to it,
 * refusing to play while inactive or disabled.
 */
#include "engine/audio/cue_source.h"

#include "engine/audio/audio_module.h"
#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"

namespace engine {

SoundSource& CueSource::source() {
    if (!mSource) mSource.emplace(module<AudioModule>().kit(), mCueName, mCueSheet);
    return *mSource;
}

Playback CueSource::play() {
    if (!isActiveAndEnabled()) {
        Log::warning("[CueSource] '" + sceneObject().name() + "' is inactive or disabled; cue '" + mCueName +
                     "' not played");
        return {};
    }
    return source().play();
}

void CueSource::stop() { source().stop(); }

void CueSource::setPitch(float pitch) { source().setPitch(pitch); }

void CueSource::onDisable() {
    // isPlaying() is true only once mSource exists, so the dereference holds and an unused source
    // is not built here.
    if (isPlaying()) mSource->stop();
}

void CueSource::describe(FieldRegistrar<CueSource>& r) {
    r.field("cueName", &CueSource::mCueName).field("cueSheet", &CueSource::mCueSheet);
}

}  // namespace engine
