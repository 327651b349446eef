#pragma once

#include "engine/audio/audio_categories.h"
#include "engine/audio/audio_files.h"
#include "engine/audio/audio_recorder.h"
#include "engine/audio/cue_sheets.h"
#include "engine/audio/mixer.h"
#include "engine/audio/playback.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/spatial_sound.h"
#include "engine/base/ref.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

// The audio kit service: cue sheets, categories and the playbacks of sound
// sources, kept in a recording back end. The engine owns one; a test may
// make its own or reset the engine's.
//
// Once startMixing is called the kit also loads each sheet's bank from its
// file system and drives the mixer, which an output (a WAV capture, the audio
// device) pulls. Until then it only keeps its books.
//
// Playbacks have no length here: one plays until it is stopped, its source
// is stopped, or the cue sheet it came from is removed (silently: the remove
// record covers it). A one-shot cue falls silent in the mixer at its end.
//
// The playbacks live in a pool sized here, so a play never allocates. As
// one-shots play on in these books until stopped, a long play fills it: a play
// into a full pool then takes the slot of the oldest playback that does not
// loop (the oldest of all when every one loops), which ends at once, as if
// stopped, but records nothing. Only a loaded bank tells which cues loop.
class AudioKit : public RefTarget {
public:
    static constexpr int cVoicePool = 512;  // playbacks at once

    AudioKit();
    AudioKit(const AudioKit&) = delete;
    AudioKit& operator=(const AudioKit&) = delete;

    CueSheets& cueSheets() { return mCueSheets; }
    const CueSheets& cueSheets() const { return mCueSheets; }
    AudioCategories& categories() { return mCategories; }
    const AudioCategories& categories() const { return mCategories; }
    AudioRecorder& recorder() { return mRecorder; }
    const AudioRecorder& recorder() const { return mRecorder; }

    int playingCount() const { return mPlaying; }

    // Loads the banks of the sheets already added and sends the mixer
    // everything that plays from here on. Call it before any output pulls.
    void startMixing();
    bool isMixing() const { return mMixing; }
    Mixer& mixer() { return mMixer; }
    void setFiles(AudioFiles files) { mFiles = std::move(files); }
    // A sheet's loaded bank, while mixing; null when it has none.
    const SoundBank* bank(std::string_view cueSheet) const;

    // Where 3D playbacks are heard from; they are placed again at once.
    void setListener(const AudioListener& listener);

    // Back to a fresh kit: no sheets, category volumes, playbacks, records or
    // listeners. Handles from before read as ended; ids start again at 1.
    void reset();

private:
    friend class Playback;
    friend class SoundSource;

    struct Voice {
        std::uint32_t id = 0;  // the playback's; 0 while the slot is free
        std::uint32_t source = 0;  // the sound source that started it
        std::string cue;
        std::string cueSheet;
        float volume = 1.0f;
        float pitch = 0.0f;
        bool loops = false;                 // known only from a loaded bank
        std::optional<Vector3> position{};  // a 3D playback's place in the world
    };

    // An empty cueSheet plays the cue from the first loaded sheet holding it.
    // A cue no loaded sheet holds is skipped: an empty handle, no record, and
    // one info line the first time that cue is missed.
    Playback start(std::uint32_t source, const std::string& cue, const std::string& cueSheet, float volume,
                   float pitch);
    bool isPlaying(const Playback& playback) const;
    void stop(const Playback& playback);
    void setVolume(const Playback& playback, float volume);
    void setPitch(const Playback& playback, float pitch);
    void place(const Playback& playback, Vector3 position);

    // Calls on a whole source, named by the id it took: one record, whatever
    // number of playbacks it has.
    std::uint32_t addSource() { return mNextSource++; }
    void stopSource(std::uint32_t source, const std::string& cue);
    void setSourcePitch(std::uint32_t source, const std::string& cue, float pitch);
    bool sourcePlaying(std::uint32_t source) const;

    void endPlaybacksOf(const std::string& cueSheet);
    Voice* voice(const Playback& playback);
    const Voice* voice(const Playback& playback) const;
    int claimSlot();
    void release(Voice& voice);

    void loadBank(const CueSheet& sheet);
    // The removed bank stays until the mixer has taken every command before
    // its removal, so the audio thread never reads freed samples.
    void retireBank(const std::string& cueSheet);
    void freeRetiredBanks();
    int categorySlot(const std::string& category);
    void send(const MixerCommand& command);
    void sendStart(std::uint32_t id, Voice& voice);
    void sendStop(std::uint32_t id, float fadeSeconds);

    AudioRecorder mRecorder;
    AudioFiles mFiles;
    Mixer mMixer;
    bool mMixing = false;
    bool mReportedFull = false;
    std::map<std::string, std::unique_ptr<SoundBank>, std::less<>> mBanks;  // by sheet name
    struct Retired {
        std::unique_ptr<SoundBank> bank;
        std::uint64_t freeAfter;  // commands the mixer must have taken
    };
    std::vector<Retired> mRetired;
    std::vector<std::string> mCategorySlots;  // the mixer's category slots, by name
    AudioListener mListener;
    CueSheets mCueSheets;
    AudioCategories mCategories;
    std::vector<Voice> mVoices;    // the pool; a Playback names its slot
    std::vector<int> mFreeSlots;   // taken from the back
    int mPlaying = 0;
    std::set<std::string> mReportedMissing;
    std::uint32_t mNextId = 1;
    std::uint32_t mNextSource = 1;  // not reset: a source outlives a reset
    std::uint32_t mEpoch = 1;  // bumped by reset so older handles never match
};

}  // namespace engine
