/*
 * Lets the gain recover first and cuts it afterwards, so the ceiling has the last word on every
 * frame.
 */
#include "engine/audio/peak_limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

PeakLimiter::PeakLimiter(int sampleRate, float releaseSeconds)
    : mRelease(1.0f - std::exp(-1.0f / (releaseSeconds * float(sampleRate)))) {}

void PeakLimiter::process(float& left, float& right) {
    mGain += (1.0f - mGain) * mRelease;
    const float peak = std::max(std::fabs(left), std::fabs(right));
    // A peak of 2.0 at gain 1 sets about 0.483; a zero peak never gets to the division.
    if (peak * mGain > cCeiling) mGain = cCeiling / peak;
    left *= mGain;
    right *= mGain;
}

}  // namespace engine
