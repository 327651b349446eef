/*
 * Plays one configured sound effect through an audio manager. onInit looks the manager up by
 * object name and keeps a ref; play tests that ref each time, so without a manager it does
 * nothing.
 */
#include "core/play_sound.h"

#include "core/audio_manager.h"
#include "core/game_utility.h"
#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"

namespace tw {

void PlaySound::onInit() {
    audioManager = engine::Ref<AudioManager>(GameUtility::findComponent<AudioManager>(sceneObject().manager(), "_Audio"));
    if (!audioManager) {
        engine::Log::warning("[PlaySound] '" + sceneObject().name() + "' found no AudioManager on \"_Audio\"; it stays silent");
    }
}

void PlaySound::play(bool) {
    if (audioManager) audioManager->playSE(SoundID, Volume, Pitch);
}

void PlaySound::describe(engine::FieldRegistrar<PlaySound>& r) {
    // Registers the tween base's fields alongside this class's own.
    describeTween(r);
    r.field("SoundID", &PlaySound::SoundID).field("Volume", &PlaySound::Volume).field("Pitch", &PlaySound::Pitch);
}

}  // namespace tw
