/*
 * Keeps the books of what plays and mirrors them to the mixer as posted commands. A play finds its
 * sheet, claims a pool slot, posts a start when mixing and returns a handle made of id, slot and
 * epoch. Later calls find the voice through that handle and do nothing once it no longer matches.
 * A playback whose sheet has no bank is still booked and recorded, but no start is posted. Where a
 * bank goes away the order counts: stops are posted first, then the bank is retired, to be freed
 * once the mixer has taken those commands.
 */
#include "engine/audio/audio_kit.h"

#include "engine/audio/audio_values.h"
#include "engine/base/log.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// A stop fades this long, so a cut never clicks.
constexpr float cStopFade = 0.005f;  // seconds
// Room for the cue and sheet names of a slot, so that reusing it never allocates.
constexpr std::size_t cNameRoom = 48;  // bytes

}  // namespace

// The callbacks hold this, so the kit must stay at one address for its whole life.
AudioKit::AudioKit()
    : mMixer(64, 1024),
      mCueSheets(
          mRecorder, [this](const CueSheet& sheet) { loadBank(sheet); },
          [this](const std::string& name) { endPlaybacksOf(name); }),
      mCategories(mRecorder, [this](const std::string& category, float volume) {
          send({.kind = MixerCommand::Kind::CategoryVolume, .category = categorySlot(category), .volume = volume});
      }),
      mVoices(std::size_t(cVoicePool)) {
    for (Voice& slot : mVoices) {
        slot.cue.reserve(cNameRoom);
        slot.cueSheet.reserve(cNameRoom);
    }
    mFreeSlots.reserve(mVoices.size());
    // Pushed from 511 down to 0, so the first play, which takes from the back, gets slot 0.
    for (int slot = cVoicePool - 1; slot >= 0; --slot) mFreeSlots.push_back(slot);
}

void AudioKit::reset() {
    if (mMixing) {
        for (const Voice& playing : mVoices)
            if (playing.id != 0) sendStop(playing.id, 0.0f);
        // Clearing the categories does not call their listener, so the mixer is told here. The
        // slot names themselves outlive a reset, and so does mixing.
        for (int slot = 0; slot < int(mCategorySlots.size()); ++slot)
            send({.kind = MixerCommand::Kind::CategoryVolume, .category = slot, .volume = 1.0f});
    }
    // After the stops, so that the posted count each bank waits for includes them, and before the
    // clear, as this walks the sheet list.
    for (const CueSheet& sheet : mCueSheets.sheets()) retireBank(sheet.name);
    mCueSheets.clear();
    mCategories.clear();
    mRecorder.clear();
    mRecorder.removeAllListeners();
    for (Voice& playing : mVoices)
        if (playing.id != 0) release(playing);
    mReportedMissing.clear();
    mListener = {};
    mNextId = 1;
    // Ids restart at 1, so without a new epoch an old handle with id 1 could match a new playback
    // in the same slot.
    ++mEpoch;
}

void AudioKit::startMixing() {
    if (mMixing) return;
    // Raised first, because loadBank and send both return early without it. Volumes set before now
    // were not posted, so they are sent below; playbacks already in the books are not started.
    mMixing = true;
    for (const CueSheet& sheet : mCueSheets.sheets()) loadBank(sheet);
    for (const auto& [category, volume] : mCategories.volumes())
        send({.kind = MixerCommand::Kind::CategoryVolume, .category = categorySlot(category), .volume = volume});
}

const SoundBank* AudioKit::bank(std::string_view cueSheet) const {
    auto found = mBanks.find(cueSheet);
    return found == mBanks.end() ? nullptr : found->second.get();
}

void AudioKit::loadBank(const CueSheet& sheet) {
    freeRetiredBanks();
    if (!mMixing) return;
    std::string error;
    std::optional<SoundBank> loaded = loadSoundBank(mFiles, sheet.acbFile, sheet.awbFile, error);
    if (!loaded) {
        Log::warning("[AudioKit] cue sheet '" + sheet.name + "' has no bank (" + error + "); its cues play silent");
        return;
    }
    mBanks.insert_or_assign(sheet.name, std::make_unique<SoundBank>(std::move(*loaded)));
}

void AudioKit::retireBank(const std::string& cueSheet) {
    auto found = mBanks.find(cueSheet);
    if (found == mBanks.end()) return;
    // With 40 commands posted by now, the bank may go once the mixer has taken 40. Only the
    // pointer moves, so the samples stay at the address that earlier starts carry.
    mRetired.push_back({std::move(found->second), mMixer.posted()});
    mBanks.erase(found);
    freeRetiredBanks();
}

// Runs only when a bank is loaded or retired, so a retired bank can stay a while after the mixer
// is done with it.
void AudioKit::freeRetiredBanks() {
    // A dropped stop may have left a voice on a retired bank: keep them all.
    if (mReportedFull) return;
    const std::uint64_t taken = mMixer.taken();
    std::erase_if(mRetired, [taken](const Retired& r) { return r.freeAfter <= taken; });
}

// A slot number is the name's index in the list. Names are never removed or reordered, so a number
// already sent to the mixer keeps its meaning.
int AudioKit::categorySlot(const std::string& category) {
    auto found = std::find(mCategorySlots.begin(), mCategorySlots.end(), category);
    if (found != mCategorySlots.end()) return int(found - mCategorySlots.begin());
    if (int(mCategorySlots.size()) == Mixer::cCategories) {
        Log::warning("[AudioKit] more than " + std::to_string(Mixer::cCategories) + " categories; '" + category +
                     "' shares the last one's volume");
        return Mixer::cCategories - 1;
    }
    mCategorySlots.push_back(category);
    return int(mCategorySlots.size()) - 1;
}

void AudioKit::send(const MixerCommand& command) {
    if (!mMixing) return;
    // Only the first refusal is logged. The flag is never lowered, and from then on
    // freeRetiredBanks keeps each retired bank.
    if (!mMixer.post(command) && !mReportedFull) {
        mReportedFull = true;
        Log::warning("[AudioKit] the mixer's command ring is full; commands are dropped until it drains");
    }
}

void AudioKit::sendStart(std::uint32_t id, Voice& voice) {
    const SoundBank* sheetBank = bank(voice.cueSheet);
    const BankCue* cue = sheetBank ? sheetBank->find(voice.cue) : nullptr;
    // Nothing is posted and loops stays false, so claimSlot ranks this voice with the one-shots.
    if (!cue) return;
    voice.loops = cue->loops;
    // A voice fresh from the pool has no position, so it starts with the default hearing until
    // place gives it one.
    const SpatialHearing heard = voice.position ? hearAt(mListener, *voice.position) : SpatialHearing{};
    send({.kind = MixerCommand::Kind::Start, .playback = id, .samples = sheetBank->samples.data() + cue->first,
          .count = cue->count, .sampleRate = sheetBank->sampleRate, .loops = cue->loops,
          .category = categorySlot(cue->category), .volume = voice.volume, .pitch = voice.pitch, .pan = heard.pan,
          .distanceGain = heard.gain});
}

void AudioKit::sendStop(std::uint32_t id, float fadeSeconds) {
    send({.kind = MixerCommand::Kind::Stop, .playback = id, .fadeSeconds = fadeSeconds});
}

Playback AudioKit::start(std::uint32_t source, const std::string& cue, const std::string& cueSheet, float volume,
                         float pitch) {
    const CueSheet* sheet = cueSheet.empty() ? mCueSheets.findHolding(cue) : mCueSheets.find(cueSheet);
    if (!sheet || !sheet->holds(cue)) {
        std::string where = cueSheet.empty() ? "no loaded cue sheet" : "cue sheet '" + cueSheet + "'";
        // The key joins sheet and cue, as in "SE/jump", or "/jump" when no sheet was named, so the
        // same cue can be reported once under each.
        if (mReportedMissing.insert(cueSheet + '/' + cue).second)
            Log::info("[AudioKit] cue '" + cue + "' is not in " + where + "; its plays are skipped");
        return {};
    }
    const std::uint32_t id = mNextId++;
    const int slot = claimSlot();
    Voice& started = mVoices[std::size_t(slot)];
    started.id = id;
    started.source = source;
    started.cue.assign(cue);
    started.cueSheet.assign(sheet->name);
    started.volume = volume;
    started.pitch = pitch;
    // Comes after the slot is filled, since sendStart reads the names, volume and pitch from it
    // and sets its loops flag.
    if (mMixing) sendStart(id, started);
    mRecorder.record({.call = AudioCall::Play, .name = cue, .playback = id, .cueSheet = sheet->name,
                      .volume = volume, .pitch = pitch});
    return Playback(*this, id, slot, mEpoch);
}

int AudioKit::claimSlot() {
    if (mFreeSlots.empty()) {
        // Ids rise with every play, so the smallest is the oldest.
        const auto older = [](const Voice& a, const Voice& b) {
            // One-shots sort before loops, then lower ids first: of 3 (looping), 5 and 9, voice 5
            // goes. No free slot is left at this point, so an id of 0 cannot win.
            return a.loops != b.loops ? !a.loops : a.id < b.id;
        };
        Voice& oldest = *std::min_element(mVoices.begin(), mVoices.end(), older);
        // Must precede release, which zeroes the id. The released slot lands at the back of the
        // free list and is the one popped below.
        sendStop(oldest.id, cStopFade);
        release(oldest);
    }
    const int slot = mFreeSlots.back();
    mFreeSlots.pop_back();
    ++mPlaying;
    return slot;
}

// Frees the slot in the books only; callers post the stop themselves. The names keep their text
// and room until the next play overwrites them. The index is worked out from the address, so the
// voice must be an element of mVoices.
void AudioKit::release(Voice& voice) {
    voice.id = 0;
    voice.source = 0;
    voice.loops = false;
    voice.position.reset();
    mFreeSlots.push_back(int(&voice - mVoices.data()));
    --mPlaying;
}

// A slot taken over by a later play holds another id: a handle for id 5 in slot 2 reads as ended
// once slot 2 holds id 517.
const AudioKit::Voice* AudioKit::voice(const Playback& playback) const {
    // Free slots hold id 0, so a handle with id 0 would match one if it were not turned away here.
    if (playback.mEpoch != mEpoch || playback.mId == 0) return nullptr;
    if (playback.mSlot < 0 || playback.mSlot >= int(mVoices.size())) return nullptr;
    const Voice& found = mVoices[std::size_t(playback.mSlot)];
    return found.id == playback.mId ? &found : nullptr;
}

AudioKit::Voice* AudioKit::voice(const Playback& playback) {
    return const_cast<Voice*>(std::as_const(*this).voice(playback));
}

bool AudioKit::isPlaying(const Playback& playback) const { return voice(playback) != nullptr; }

void AudioKit::stop(const Playback& playback) {
    Voice* playing = voice(playback);
    if (!playing) return;
    AudioRecord entry{.call = AudioCall::Stop, .name = playing->cue, .playback = playback.mId};
    release(*playing);
    // Uses the handle's id, as release has just zeroed the voice's.
    sendStop(playback.mId, cStopFade);
    mRecorder.record(std::move(entry));
}

void AudioKit::setVolume(const Playback& playback, float volume) {
    Voice* playing = voice(playback);
    if (!playing || !acceptVolume("[AudioKit]", volume)) return;
    playing->volume = volume;
    send({.kind = MixerCommand::Kind::Volume, .playback = playback.mId, .volume = volume});
    mRecorder.record({.call = AudioCall::Volume, .name = playing->cue, .playback = playback.mId, .volume = volume});
}

void AudioKit::setPitch(const Playback& playback, float pitch) {
    Voice* playing = voice(playback);
    if (!playing || !acceptPitch("[AudioKit]", pitch)) return;
    playing->pitch = pitch;
    send({.kind = MixerCommand::Kind::Pitch, .playback = playback.mId, .pitch = pitch});
    mRecorder.record({.call = AudioCall::Pitch, .name = playing->cue, .playback = playback.mId, .pitch = pitch});
}

void AudioKit::place(const Playback& playback, Vector3 position) {
    Voice* playing = voice(playback);
    if (!playing) return;
    // Kept so that setListener can work out pan and gain again when the listener moves.
    playing->position = position;
    const SpatialHearing heard = hearAt(mListener, position);
    send({.kind = MixerCommand::Kind::Place, .playback = playback.mId, .pan = heard.pan, .distanceGain = heard.gain});
}

void AudioKit::setListener(const AudioListener& listener) {
    mListener = listener;
    for (const Voice& playing : mVoices) {
        // A playback that was never placed has no position and is left as it is.
        if (playing.id == 0 || !playing.position) continue;
        const SpatialHearing heard = hearAt(mListener, *playing.position);
        send({.kind = MixerCommand::Kind::Place, .playback = playing.id, .pan = heard.pan, .distanceGain = heard.gain});
    }
}

void AudioKit::stopSource(std::uint32_t source, const std::string& cue) {
    for (Voice& playing : mVoices) {
        if (playing.id == 0 || playing.source != source) continue;
        sendStop(playing.id, cStopFade);
        // Releasing inside the loop is fine: it changes this slot and the free list, while mVoices
        // keeps its size.
        release(playing);
    }
    // Written even when the source had nothing playing, and without a playback id.
    mRecorder.record({.call = AudioCall::Stop, .name = cue});
}

void AudioKit::setSourcePitch(std::uint32_t source, const std::string& cue, float pitch) {
    for (Voice& playing : mVoices) {
        if (playing.id == 0 || playing.source != source) continue;
        playing.pitch = pitch;
        send({.kind = MixerCommand::Kind::Pitch, .playback = playing.id, .pitch = pitch});
    }
    mRecorder.record({.call = AudioCall::Pitch, .name = cue, .pitch = pitch});
}

bool AudioKit::sourcePlaying(std::uint32_t source) const {
    return std::any_of(mVoices.begin(), mVoices.end(),
                       [source](const Voice& playing) { return playing.id != 0 && playing.source == source; });
}

void AudioKit::endPlaybacksOf(const std::string& cueSheet) {
    for (Voice& playing : mVoices) {
        if (playing.id == 0 || playing.cueSheet != cueSheet) continue;
        sendStop(playing.id, 0.0f);
        release(playing);
    }
    // Comes last, so that the posted count the bank waits for covers the stops above.
    retireBank(cueSheet);
}

}  // namespace engine
