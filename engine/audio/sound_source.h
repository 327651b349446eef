#pragma once

#include "engine/audio/playback.h"
#include "engine/audio/sound_player.h"
#include "engine/base/ref.h"

#include <cstdint>
#include <string>

namespace engine {

class AudioKit;

// Plays one cue. The cue name (and, optionally, the cue sheet to take it
// from) is set once, from data; an empty sheet name takes the cue from
// whichever loaded sheet holds it. A scene component owns one of these.
class SoundSource {
public:
    SoundSource(AudioKit& kit, std::string cueName, std::string cueSheet = {});

    const std::string& cueName() const { return mCueName; }
    const std::string& cueSheet() const { return mCueSheet; }

    // Plays with the player's current volume and pitch. Returns an empty
    // handle when the cue is in no loaded sheet.
    Playback play();
    // Stops every playback this source started.
    void stop();
    // Sets the player's pitch, for later plays and the ones still playing.
    void setPitch(float pitch);
    bool isPlaying() const;

    SoundPlayer& player() { return mPlayer; }
    const SoundPlayer& player() const { return mPlayer; }

private:
    Ref<AudioKit> mKit;
    std::string mCueName;
    std::string mCueSheet;
    std::uint32_t mSource;  // the kit knows this source's playbacks by it
    SoundPlayer mPlayer;
};

}  // namespace engine
