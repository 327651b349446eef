/*
 * Plays effects and music through cue sources that awake collects into two arrays indexed by enum
 * value, so awake must run before any play call. An effect call goes through effectSource, which
 * checks the range and may give null. Starting a track stops the previous one, loads the new cue
 * sheet if needed and plays its source, while a delayed sequence releases the old sheet.
 * currentTrack is shared between the two: the release reads it after its wait to see whether the
 * sheet is back in use.
 */
#include "core/audio_manager.h"

#include "core/game_utility.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/cue_source.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/field_registrar.h"
#include "engine/sequence/wait.h"
#include "online/debug_engine.h"

namespace tw {

using engine::CueSource;

std::string AudioManager::cueSheetName(BgmTrack track) { return engine::format("BGM_{0}", enumName(track)); }

void AudioManager::awake() {
    ownTransform = &transform();
    const auto names = GameUtility::mapEnumNames<SoundEffect>();
    for (CueSource* source : sceneObject().getComponents<CueSource>()) {
        auto found = names.find(source->cueName());
        // Sources whose cue matches no effect are ignored. Max has to be skipped too, as its index
        // is one past the end of seSources. If two sources share a cue name, the later one wins.
        if (found == names.end() || found->second == SoundEffect::Max) continue;
        seSources[std::size_t(found->second)] = engine::Ref<CueSource>(source);
    }

    std::string missing;
    for (int track = 0; track < cBgmCount; ++track) {
        const std::string child = cueSheetName(BgmTrack(track));
        CueSource* source = GameUtility::findChildComponent<CueSource>(*ownTransform, child);
        // Gathers all the gaps into one warning, for example "BGM_Boss, BGM_Prologue". The empty
        // reference is still stored, so each index keeps matching its track.
        if (!source) missing += (missing.empty() ? "" : ", ") + child;
        bgmSources[std::size_t(track)] = engine::Ref<CueSource>(source);
    }
    if (!missing.empty()) {
        engine::Log::warning("[AudioManager] '" + sceneObject().name() + "' has no music source for " + missing +
                             "; those tracks stay silent");
    }
    // Only the source is preset. currentTrack stays Invalid, so the first startBGM stops and
    // releases nothing.
    currentBgmSource = bgmSources[std::size_t(BgmTrack::Home)];

    if (!mSeCueSheet.empty()) {
        engine::CueSheets& sheets = kit().cueSheets();
        if (!sheets.find(mSeCueSheet)) sheets.add(mSeCueSheet, mSeCueSheet + ".acb", mSeCueSheet + ".awb");
    }
}

engine::AudioKit& AudioManager::kit() { return module<engine::AudioModule>().kit(); }

CueSource* AudioManager::effectSource(SoundEffect se) {
    // Guards the array index below. An effect in range but without a source also gives null,
    // though with no warning.
    if (int(se) < 0 || int(se) >= cSeCount) {
        engine::Log::warning(engine::format("[AudioManager] {0} names no effect", int(se)));
        return nullptr;
    }
    return seSources[std::size_t(se)].get();
}

void AudioManager::playSE(SoundEffect se) {
    if (CueSource* source = effectSource(se)) (void)source->play();
}

void AudioManager::playSE(SoundEffect se, float volume, float pitch) {
    CueSource* source = effectSource(se);
    if (!source) return;
    engine::Playback playback = source->play();
    // The sound has already started, so apply is what passes the new volume and pitch to this
    // playback.
    source->player().setVolume(volume);
    source->player().setPitch(pitch);
    source->player().apply(playback);
}

void AudioManager::stopSE(SoundEffect se) {
    if (CueSource* source = effectSource(se)) source->stop();
}

void AudioManager::setPitch(SoundEffect se, float pitch) {
    if (CueSource* source = effectSource(se)) source->setPitch(pitch);
}

void AudioManager::toggleMute(SoundEffect, bool) {}

void AudioManager::startBGM(BgmTrack track) {
    // Refuses both Invalid (-1) and Max (10), which would index outside bgmSources; the current
    // music plays on.
    if (int(track) < 0 || int(track) >= cBgmCount) {
        engine::Log::warning(engine::format("[AudioManager] {0} names no track", int(track)));
        return;
    }
    // Restarting the same track skips this block, so its sheet is not queued for release. The
    // release compares against currentTrack only after its wait, when the new track has long been
    // stored below.
    if (currentTrack != BgmTrack::Invalid && currentTrack != track) {
        if (currentBgmSource) currentBgmSource->stop();
        [[maybe_unused]] engine::SequenceHandle release =
            startSequence(seq_ReleaseCueSheet(currentTrack), "seq_ReleaseCueSheet");
    }
    const std::string sheet = cueSheetName(track);
    // The sheet must be present before the source plays a cue from it. It may still be loaded if
    // this track was left less than cReleaseDelay ago.
    if (!kit().cueSheets().find(sheet)) kit().cueSheets().add(sheet, sheet + ".acb", sheet + ".awb");
    currentTrack = track;
    currentBgmSource = bgmSources[std::size_t(track)];
    if (currentBgmSource) (void)currentBgmSource->play();
}

void AudioManager::startBGM(StageTheme theme) {
    if (!DebugEngine::WARNING(theme != StageTheme::Invalid, "[AudioManager] StageTheme is invalid.")) return;
    const BgmTrack track = GetThemeTrack(theme);
    // A theme without a track leaves the current music as it is.
    if (track != BgmTrack::Invalid) startBGM(track);
}

BgmTrack AudioManager::GetThemeTrack(StageTheme theme) {
    // Several themes share a track, so going from HomeStage to Toybox gives Home both times and
    // startBGM releases nothing. Boss and Prologue belong to no theme here and have to be started
    // by track.
    switch (theme) {
        case StageTheme::CityOfBeginning:
        case StageTheme::BlueSkyTown:
        case StageTheme::Miyako: return BgmTrack::City;
        case StageTheme::HomeStage:
        case StageTheme::SunshineHill:
        case StageTheme::Toybox:
        case StageTheme::ForgottenOcean:
        case StageTheme::StardustCity: return BgmTrack::Home;
        case StageTheme::SingingForest: return BgmTrack::Forest;
        case StageTheme::CanyonOfAdventure:
        case StageTheme::Sweetland: return BgmTrack::Canyon;
        case StageTheme::BreezyBeach: return BgmTrack::Ocean;
        case StageTheme::Halloween: return BgmTrack::Halloween;
        case StageTheme::Harbor: return BgmTrack::Harbor;
        case StageTheme::Snowland: return BgmTrack::Snowland;
        default: return BgmTrack::Invalid;
    }
}

void AudioManager::stopBGM() {
    if (currentBgmSource) currentBgmSource->stop();
}

void AudioManager::startClearJingle() {
    // Only the source stops; the track's sheet stays loaded through the jingle.
    stopBGM();
    playSE(SoundEffect::ClearJingle);
}

void AudioManager::startGameOverJingle() {
    stopBGM();
    playSE(SoundEffect::GameoverJingle);
}

engine::Sequence AudioManager::seq_ReleaseCueSheet(BgmTrack track) {
    co_await engine::wait::seconds(cReleaseDelay);
    // Back on this track meanwhile: its bank is in use again.
    if (track == currentTrack) co_return;
    const std::string sheet = cueSheetName(track);
    // A track can have two releases pending. If City is left at 0 s, resumed at 1 s and left again
    // at 2 s, the release at 3 s removes the sheet and the one at 5 s finds none.
    if (kit().cueSheets().find(sheet)) kit().cueSheets().remove(sheet);
}

void AudioManager::describe(engine::FieldRegistrar<AudioManager>& r) {
    r.field("mSeCueSheet", &AudioManager::mSeCueSheet);
}

}  // namespace tw
