#pragma once

#include "engine/audio/playback.h"
#include "engine/audio/sound_player.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"

#include <optional>
#include <string>

namespace engine {

// A scene object's sound: one cue, taken from the named cue sheet or, with
// none named, from whichever loaded sheet holds it. Plays into the audio kit
// of its engine's AudioModule. The player's volume and pitch stay set for
// later plays. Switching the component or its object off stops what it plays.
class CueSource : public Component {
public:
    static void describe(FieldRegistrar<CueSource>& r);

    const std::string& cueName() const { return mCueName; }
    const std::string& cueSheet() const { return mCueSheet; }

    // An empty handle when the cue is in no loaded sheet, or (with a warning)
    // when the object is inactive or the component disabled.
    Playback play();
    // Every playback this source started.
    void stop();
    void setPitch(float pitch);
    bool isPlaying() const { return mSource && mSource->isPlaying(); }
    SoundPlayer& player() { return source().player(); }

protected:
    void onDisable() override;

private:
    // Made on first use, once scene data has set the cue.
    SoundSource& source();

    std::string mCueName;
    std::string mCueSheet;
    std::optional<SoundSource> mSource;
};

}  // namespace engine
