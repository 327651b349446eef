#pragma once

#include "tools/sounds/oscillator.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sounds {

// A short effect from a handful of numbers: one tone whose pitch sweeps from
// startHz to endHz (exponentially), wobbles by a vibrato, and may jump by a
// ratio part-way; shaped by an attack and a decay to silence at its end.
struct EffectRecipe {
    std::string name;
    Wave wave = Wave::Square;
    float seconds = 0.1f;
    float attack = 0.001f;  // seconds rising from silence
    float decay = 0.05f;    // seconds falling to silence at the end
    float startHz = 440.0f;
    float endHz = 440.0f;
    float duty = 0.5f;
    float vibratoSemitones = 0.0f;
    float vibratoHz = 0.0f;
    float jumpAt = 0.0f;  // seconds; 0 for no jump
    float jumpRatio = 1.0f;
    float volume = 0.5f;
};

// "NAME WAVE SECONDS ATTACK DECAY STARTHZ ENDHZ DUTY VIBSEMITONES VIBHZ JUMPAT JUMPRATIO VOLUME";
// nullopt with the reason in `error`.
std::optional<EffectRecipe> parseEffect(std::string_view line, std::string& error);

std::vector<float> renderEffect(const EffectRecipe& recipe, int sampleRate);

}  // namespace sounds
