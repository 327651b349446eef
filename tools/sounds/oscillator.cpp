/*
 * Matches wave names exactly and makes a tone one sample at a time, carrying the phase and the
 * noise register from call to call.
 */
#include "tools/sounds/oscillator.h"

#include <cmath>

namespace sounds {

std::optional<Wave> parseWave(std::string_view name) {
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "saw") return Wave::Saw;
    if (name == "sine") return Wave::Sine;
    if (name == "noise") return Wave::Noise;
    return std::nullopt;
}

float Oscillator::next(float hz) {
    const float phase = mPhase;
    mPhase += hz / mRate;
    const bool wrapped = mPhase >= 1.0f;
    // Taking off the floor, not 1, keeps the phase in range when hz passes the sample rate: 2.3
    // becomes 0.3.
    mPhase -= std::floor(mPhase);
    switch (mWave) {
    case Wave::Square: return phase < mDuty ? 1.0f : -1.0f;
    case Wave::Triangle: return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    case Wave::Saw: return 2.0f * phase - 1.0f;
    case Wave::Sine: return std::sin(6.2831853f * phase);
    case Wave::Noise:
        if (wrapped) {
            // Starting from 1 the new bit is 1, so the register becomes 0x4000; a register of 0
            // would stay 0.
            const std::uint16_t bit = (mRegister ^ (mRegister >> 1)) & 1u;
            mRegister = std::uint16_t((mRegister >> 1) | (bit << 14));
            mNoise = (mRegister & 1u) ? 1.0f : -1.0f;
        }
        return mNoise;
    }
    return 0.0f;
}

}  // namespace sounds
