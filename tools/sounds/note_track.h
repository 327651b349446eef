#pragma once

#include "tools/sounds/oscillator.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sounds {

// One part of a tune: a wave and its notes, each a MIDI key (-1 rest) and a
// length in beats.
struct NoteVoice {
    Wave wave = Wave::Square;
    float duty = 0.5f;
    float volume = 0.2f;
    float decay = 0.0f;  // seconds each note rings down by; 0 holds it
    std::vector<std::pair<int, float>> notes;
};

// A tune from note lists: every voice the same number of beats. A loop is
// cut to exactly that length with each note closing inside its own beat, so
// its last sample meets its first without a step; a tune played once is the
// same without the promise.
struct NoteTrack {
    std::string cue;
    std::string sheet;
    std::string category = "BGM";
    float bpm = 120.0f;
    bool loops = true;
    std::vector<NoteVoice> voices;
};

// "C4" is key 60, "A4" 69 (440 Hz); "C#4", "Db4"; "-" a rest.
std::optional<int> parseKey(std::string_view note);

// Reads "track CUE sheet=S category=C bpm=N loop|once", its "voice WAVE
// duty=D volume=V decay=S : NOTE/BEATS ..." lines, and "end"; '#' comments.
std::optional<std::vector<NoteTrack>> parseTracks(std::string_view text, std::string& error);

std::vector<float> renderTrack(const NoteTrack& track, int sampleRate);

}  // namespace sounds
