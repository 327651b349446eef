#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sounds {

enum class Wave { Square, Triangle, Saw, Sine, Noise };

std::optional<Wave> parseWave(std::string_view name);

// One tone generator: call next once a sample with the frequency wanted at
// that sample. Noise is a 15-bit shift register stepped at the frequency,
// the old console way, so it has a pitch too.
class Oscillator {
public:
    Oscillator(Wave wave, float duty, int sampleRate) : mWave(wave), mDuty(duty), mRate(float(sampleRate)) {}

    float next(float hz);

private:
    Wave mWave;
    float mDuty;  // square: share of the period spent high
    float mRate;
    float mPhase = 0.0f;  // 0..1
    std::uint16_t mRegister = 1;
    float mNoise = 1.0f;
};

}  // namespace sounds
