/*
 * Keeps a volume and a pitch that change only when a new value passes its accept check, and copies
 * both onto a playback.
 */
#include "engine/audio/sound_player.h"

#include "engine/audio/audio_values.h"
#include "engine/audio/playback.h"

namespace engine {

void SoundPlayer::setVolume(float volume) {
    if (acceptVolume("[SoundPlayer]", volume)) mVolume = volume;
}

void SoundPlayer::setPitch(float pitch) {
    if (acceptPitch("[SoundPlayer]", pitch)) mPitch = pitch;
}

void SoundPlayer::apply(Playback& playback) const {
    playback.setVolume(mVolume);
    playback.setPitch(mPitch);
}

}  // namespace engine
