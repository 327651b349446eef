#include "core/play_sound.h"

#include "core/audio_manager.h"
#include "core/game_utility.h"
#include "engine/base/log.h"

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

}  // namespace tw
