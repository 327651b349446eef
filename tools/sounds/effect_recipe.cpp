/*
 * Reads a one-line effect and renders it as mono samples from a single oscillator. Each sample
 * works out its own pitch, in the order sweep, vibrato, jump, and its own loudness from two ramps.
 * parseEffect refuses zero and negative frequencies, which the sweep's ratio and power couldn't
 * take.
 */
#include "tools/sounds/effect_recipe.h"

#include "engine/base/number_parse.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace sounds {

std::optional<EffectRecipe> parseEffect(std::string_view line, std::string& error) {
    std::istringstream words{std::string(line)};
    std::string name, wave;
    words >> name >> wave;
    EffectRecipe r{.name = name};
    const auto parsedWave = parseWave(wave);
    if (name.empty() || !parsedWave) {
        error = "an effect starts with its name and a wave (square, triangle, saw, sine, noise)";
        return std::nullopt;
    }
    r.wave = *parsedWave;
    // The order of these pointers is the order of the numbers on the line.
    float* numbers[] = {&r.seconds,  &r.attack,           &r.decay,     &r.startHz, &r.endHz,
                        &r.duty,     &r.vibratoSemitones, &r.vibratoHz, &r.jumpAt,  &r.jumpRatio,
                        &r.volume};
    for (float* number : numbers) {
        std::string word;
        const auto value = (words >> word) ? engine::tryParseFloat(word) : std::nullopt;
        if (!value) {
            error = "effect " + name + " needs 11 numbers after its wave";
            return std::nullopt;
        }
        *number = *value;
    }
    if (std::string extra; words >> extra) {
        error = "effect " + name + " has more than 11 numbers";
        return std::nullopt;
    }
    // The length test is negated so that NaN fails it too.
    if (!(r.seconds > 0.0f) || r.startHz <= 0.0f || r.endHz <= 0.0f || r.jumpRatio <= 0.0f) {
        error = "effect " + name + " needs a length and frequencies above 0";
        return std::nullopt;
    }
    return r;
}

std::vector<float> renderEffect(const EffectRecipe& r, int sampleRate) {
    const int count = std::max(1, int(std::lround(r.seconds * float(sampleRate))));
    std::vector<float> out(std::size_t(count), 0.0f);
    Oscillator tone(r.wave, r.duty, sampleRate);
    // At least one sample, so an attack of 0 doesn't divide by 0; the decay is held the same way.
    const float attackSamples = std::max(1.0f, r.attack * float(sampleRate));
    const float decaySamples = std::max(1.0f, r.decay * float(sampleRate));
    for (int i = 0; i < count; ++i) {
        const float t = float(i) / float(sampleRate);
        const float along = float(i) / float(count);
        // Equal times give equal ratios: from 400 to 100 Hz, the halfway pitch is 200.
        float hz = r.startHz * std::pow(r.endHz / r.startHz, along);
        // Semitones become a ratio, so 12 swings between half and double the pitch.
        if (r.vibratoHz > 0.0f)
            hz *= std::exp2(r.vibratoSemitones / 12.0f * std::sin(6.2831853f * r.vibratoHz * t));
        if (r.jumpAt > 0.0f && t >= r.jumpAt) hz *= r.jumpRatio;
        const float rise = std::min(1.0f, float(i) / attackSamples);
        // Reaches exactly 0 on the last sample; where attack and decay overlap, their product
        // lowers the peak.
        const float fall = std::min(1.0f, float(count - 1 - i) / decaySamples);
        out[std::size_t(i)] = tone.next(hz) * rise * fall * r.volume;
    }
    return out;
}

}  // namespace sounds
