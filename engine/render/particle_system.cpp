/*
 * Tracks play state by comparing game time with the last start, so no per-frame update is needed.
 * Enabling may call play(), and disabling calls stop().
 */
#include "engine/render/particle_system.h"

#include "engine/base/time.h"
#include "engine/render/ranged_float_field.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"

namespace engine {

void ParticleSystem::play() {
    if (isPlaying()) return;
    mPlaying = true;
    ++mStartCount;
    mLastStart = {Time::time(), transform().position(), transform().rotation()};
}

void ParticleSystem::stop() { mPlaying = false; }

bool ParticleSystem::isPlaying() const {
    // mPlaying stays true after a single run ends, so the time decides: started at 10 with
    // duration 5, it has ended at 15 and play() may start it again.
    return mPlaying && (mLoop || Time::time() - mLastStart.time < mDuration);
}

void ParticleSystem::onEnable() {
    if (mPlayOnAwake) play();
}

void ParticleSystem::onDisable() { stop(); }

void ParticleSystem::describe(FieldRegistrar<ParticleSystem>& r) {
    r.field("playOnAwake", &ParticleSystem::mPlayOnAwake)
        .field("loop", &ParticleSystem::mLoop)
        .field("duration", &ParticleSystem::mDuration);
}

}  // namespace engine
