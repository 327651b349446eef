#pragma once

#include "engine/audio/audio_categories.h"
#include "engine/audio/audio_recorder.h"
#include "engine/audio/cue_sheets.h"
#include "engine/audio/playback.h"
#include "engine/base/ref.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

// The audio kit service: cue sheets, categories and the playbacks of sound
// sources, played into a recording back end. The engine owns one; a test may
// make its own or reset the engine's.
//
// Playbacks have no length here: one plays until it is stopped, its source
// is stopped, or the cue sheet it came from is removed (silently: the remove
// record covers it).
class AudioKit : public RefTarget {
public:
    AudioKit();
    AudioKit(const AudioKit&) = delete;
    AudioKit& operator=(const AudioKit&) = delete;

    CueSheets& cueSheets() { return mCueSheets; }
    const CueSheets& cueSheets() const { return mCueSheets; }
    AudioCategories& categories() { return mCategories; }
    const AudioCategories& categories() const { return mCategories; }
    AudioRecorder& recorder() { return mRecorder; }
    const AudioRecorder& recorder() const { return mRecorder; }

    int playingCount() const { return int(mVoices.size()); }

    // Back to a fresh kit: no sheets, category volumes, playbacks, records or
    // listeners. Handles from before read as ended; ids start again at 1.
    void reset();

private:
    friend class Playback;
    friend class SoundSource;

    struct Voice {
        std::string cue;
        std::string cueSheet;
        float volume;
        float pitch;
    };

    // An empty cueSheet plays the cue from the first loaded sheet holding it.
    // A cue no loaded sheet holds is skipped: an empty handle, no record, and
    // one info line the first time that cue is missed.
    Playback start(const std::string& cue, const std::string& cueSheet, float volume, float pitch);
    bool isPlaying(const Playback& playback) const;
    void stop(const Playback& playback);
    void setVolume(const Playback& playback, float volume);
    void setPitch(const Playback& playback, float pitch);

    // Calls on a whole source: one record, whatever number of playbacks it has.
    void stopSource(const std::string& cue, const std::vector<Playback>& playbacks);
    void setSourcePitch(const std::string& cue, const std::vector<Playback>& playbacks, float pitch);

    void endPlaybacksOf(const std::string& cueSheet);
    Voice* voice(const Playback& playback);
    const Voice* voice(const Playback& playback) const;

    AudioRecorder mRecorder;
    CueSheets mCueSheets;
    AudioCategories mCategories;
    std::map<std::uint32_t, Voice> mVoices;  // playing only, by playback id
    std::set<std::string> mReportedMissing;
    std::uint32_t mNextId = 1;
    std::uint32_t mEpoch = 1;  // bumped by reset so older handles never match
};

}  // namespace engine
