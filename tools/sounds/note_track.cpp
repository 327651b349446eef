/*
 * Parses tunes written as text and renders them to mono samples. parseTracks works line by line,
 * adding voices to the last track in the list while open is set, and an end line checks what
 * renderTrack relies on: at least one voice, and the same length in beats for them all. Notes are
 * pairs of a semitone number and a length, with a negative number for a rest. Rendering adds the
 * voices into one buffer without limiting the sum.
 */
#include "tools/sounds/note_track.h"

#include "engine/base/number_parse.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace sounds {
namespace {

// key=value words of a header line; false for a word of another shape.
bool readSetting(const std::string& word, std::string& key, std::string& value) {
    const std::size_t eq = word.find('=');
    if (eq == std::string::npos) return false;
    key = word.substr(0, eq);
    value = word.substr(eq + 1);
    return true;
}

std::optional<NoteVoice> parseVoice(std::istringstream& words, std::string& error) {
    NoteVoice voice;
    std::string word, key, value;
    words >> word;
    const auto wave = parseWave(word);
    if (!wave) {
        error = "a voice starts with its wave";
        return std::nullopt;
    }
    voice.wave = *wave;
    // The lone colon ends the settings; without one, the first note is refused as a setting.
    while (words >> word && word != ":") {
        const auto number = readSetting(word, key, value) ? engine::tryParseFloat(value) : std::nullopt;
        if (!number || (key != "duty" && key != "volume" && key != "decay")) {
            error = "voice setting \"" + word + "\" is not duty=, volume= or decay=";
            return std::nullopt;
        }
        (key == "duty" ? voice.duty : key == "volume" ? voice.volume : voice.decay) = *number;
    }
    while (words >> word) {
        const std::size_t slash = word.find('/');
        const auto key = slash == std::string::npos ? std::nullopt : parseKey(word.substr(0, slash));
        const auto beats = slash == std::string::npos ? std::nullopt : engine::tryParseFloat(word.substr(slash + 1));
        // Negated so that a NaN length is refused as well.
        if (!key || !beats || !(*beats > 0.0f)) {
            error = "note \"" + word + "\" is not NOTE/BEATS";
            return std::nullopt;
        }
        voice.notes.emplace_back(*key, *beats);
    }
    return voice;
}

float beatsOf(const NoteVoice& voice) {
    float beats = 0.0f;
    for (const auto& [key, length] : voice.notes) beats += length;
    return beats;
}

}  // namespace

// A4 gives (4 + 1) * 12 + 9 = 69, the 440 Hz reference in renderTrack. Results run from 11 for Cb0
// to 120 for B#8, so -1 stays free for a rest.
std::optional<int> parseKey(std::string_view note) {
    if (note == "-") return -1;
    // Counted from C, where the octave number changes, so A and B sit at the top.
    static constexpr int cSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return std::nullopt;
    int step = cSteps[note[0] - 'A'];
    std::size_t at = 1;
    if (note[at] == '#') ++step, ++at;
    else if (note[at] == 'b') --step, ++at;
    // Exactly one digit must follow. The length test comes first, so "A#" fails before note[at] is
    // read past its end.
    if (at + 1 != note.size() || note[at] < '0' || note[at] > '8') return std::nullopt;
    return (note[at] - '0' + 1) * 12 + step;
}

std::optional<std::vector<NoteTrack>> parseTracks(std::string_view text, std::string& error) {
    std::vector<NoteTrack> tracks;
    std::istringstream lines{std::string(text)};
    std::string line;
    bool open = false;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string first, word, key, value;
        if (!(words >> first) || first[0] == '#') continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        if (first == "track") {
            if (open) return fail("a track before the last one's end");
            NoteTrack track;
            words >> track.cue;
            // Only a default: a sheet= setting later on the line replaces it.
            track.sheet = track.cue;
            while (words >> word) {
                if (word == "loop" || word == "once") {
                    track.loops = word == "loop";
                } else if (!readSetting(word, key, value)) {
                    return fail("track setting \"" + word + "\"");
                } else if (key == "sheet") {
                    track.sheet = value;
                } else if (key == "category") {
                    track.category = value;
                } else if (key == "bpm" && engine::tryParseFloat(value).value_or(0.0f) > 0.0f) {
                    track.bpm = *engine::tryParseFloat(value);
                } else {
                    return fail("track setting \"" + word + "\"");
                }
            }
            if (track.cue.empty()) return fail("a track needs a cue name");
            tracks.push_back(std::move(track));
            open = true;
        } else if (first == "voice") {
            if (!open) return fail("a voice outside a track");
            auto voice = parseVoice(words, error);
            // The reason passed in is error itself; the new text is built in full before it is
            // assigned.
            if (!voice) return fail(error);
            tracks.back().voices.push_back(std::move(*voice));
        } else if (first == "end") {
            if (!open || tracks.back().voices.empty()) return fail("an end without a track and its voices");
            // renderTrack sizes its buffer from the first voice alone. The comparison is exact;
            // lengths such as 0.5 and 0.25 add up the same in any grouping.
            for (const NoteVoice& voice : tracks.back().voices)
                if (beatsOf(voice) != beatsOf(tracks.back().voices[0]))
                    return fail("the voices of " + tracks.back().cue + " differ in length");
            open = false;
        } else {
            return fail("\"" + first + "\" is not track, voice or end");
        }
    }
    if (open) {
        error = "the last track has no end";
        return std::nullopt;
    }
    return tracks;
}

std::vector<float> renderTrack(const NoteTrack& track, int sampleRate) {
    // At 120 beats a minute and 48000 samples a second, a beat is 24000 samples.
    const float samplesPerBeat = 60.0f / track.bpm * float(sampleRate);
    const std::size_t length = std::size_t(std::lround(beatsOf(track.voices[0]) * samplesPerBeat));
    std::vector<float> out(length, 0.0f);
    const float attack = 0.004f * float(sampleRate);
    const float release = 0.015f * float(sampleRate);
    for (const NoteVoice& voice : track.voices) {
        float beat = 0.0f;
        for (const auto& [key, beats] : voice.notes) {
            // Both ends are rounded from the running beat count, so rounding errors don't pile up
            // and a note starts where the one before ended.
            const std::size_t from = std::size_t(std::lround(beat * samplesPerBeat));
            beat += beats;
            const std::size_t to = std::min(length, std::size_t(std::lround(beat * samplesPerBeat)));
            // A rest has already moved beat on, and leaves its samples as they were.
            if (key < 0) continue;
            const float hz = 440.0f * std::exp2(float(key - 69) / 12.0f);
            // The tone starts afresh for each note; the ramps below begin and end at 0, which
            // hides the join.
            Oscillator tone(voice.wave, voice.duty, sampleRate);
            for (std::size_t i = from; i < to; ++i) {
                const float t = float(i - from);
                // The lowest ramp wins: at 48000 a note rises over 192 samples and falls over 720,
                // and a shorter one peaks where the two cross.
                float level = std::min({1.0f, t / attack, float(to - 1 - i) / release});
                // After decay seconds the level is down to 1/e, about 0.37; a decay of 0 turns
                // this off.
                if (voice.decay > 0.0f) level *= std::exp(-t / (voice.decay * float(sampleRate)));
                out[i] += tone.next(hz) * level * voice.volume;
            }
        }
    }
    return out;
}

}  // namespace sounds
