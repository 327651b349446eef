#pragma once

#include "core/bgm_track.h"
#include "core/sound_effect.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "stage/stage_theme.h"

#include <array>
#include <string>

namespace engine {
class AudioKit;
class CueSource;
}  // namespace engine

namespace tw {

// Sound effects and music through the audio kit, on "_Audio": one cue source
// per effect on the object itself (cue name = member name), and one child
// "BGM_<track>" per track whose cue sheet of the same name is loaded when the
// track starts and released a while after the music moves on.
class AudioManager : public engine::Component {
public:
    static constexpr int cBgmCount = int(BgmTrack::Max);
    static constexpr int cSeCount = int(SoundEffect::Max);
    static constexpr float cReleaseDelay = 3.0f;  // seconds of game time

    static void describe(engine::FieldRegistrar<AudioManager>& r);

    // Unbound effects are skipped silently.
    void playSE(SoundEffect se);
    // The volume and pitch stay set on the effect for its later plays.
    void playSE(SoundEffect se, float volume, float pitch);
    void stopSE(SoundEffect se);
    void setPitch(SoundEffect se, float pitch);
    void toggleMute(SoundEffect se, bool mute);

    void startBGM(BgmTrack track);
    void startBGM(StageTheme theme);
    // Keeps the current track, so starting it again releases nothing.
    void stopBGM();
    void startClearJingle();
    void startGameOverJingle();

    BgmTrack getCurrentTrack() const { return currentTrack; }
    // Invalid for a theme with no music of its own.
    static BgmTrack GetThemeTrack(StageTheme theme);
    static std::string cueSheetName(BgmTrack track);

    // The bank the effect cues come from, loaded at set-up unless it already is; empty for none.
    std::string mSeCueSheet;

protected:
    void awake() override;

private:
    engine::CueSource* effectSource(SoundEffect se);
    engine::AudioKit& kit();
    engine::Sequence seq_ReleaseCueSheet(BgmTrack track);

    BgmTrack currentTrack = BgmTrack::Invalid;
    engine::Ref<engine::CueSource> currentBgmSource;
    std::array<engine::Ref<engine::CueSource>, cBgmCount> bgmSources{};
    std::array<engine::Ref<engine::CueSource>, cSeCount> seSources{};
    engine::Transform* ownTransform = nullptr;
};

}  // namespace tw
