#include "engine/base/rounding.h"

#include <cmath>
#include <limits>

namespace engine {

float roundHalfEven(float value) {
    float rounded = std::round(value);
    // The fraction of a float is exact, so a tie is seen exactly. round() took
    // it away from zero; step back when that landed on an odd number.
    if (std::fabs(value - std::trunc(value)) == 0.5f && std::fmod(rounded, 2.0f) != 0.0f) {
        rounded = std::copysign(std::fabs(rounded) - 1.0f, value);
    }
    return rounded;
}

std::int32_t roundHalfEvenToInt(float value) { return saturatingToInt(roundHalfEven(value)); }

float roundHalfAwayFromZero(float value) { return std::round(value); }

std::int32_t truncateToInt(float value) { return saturatingToInt(value); }

std::int32_t saturatingToInt(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    if (value <= lo) return std::numeric_limits<std::int32_t>::min();
    if (value >= hi) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

std::int32_t wrappingToInt(double value) {
    if (!std::isfinite(value)) return 0;
    constexpr double twoTo32 = 4294967296.0;
    // fmod is exact, so this is the true remainder even far beyond int64.
    double low = std::fmod(std::trunc(value), twoTo32);
    if (low < 0.0) low += twoTo32;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(low));
}

}  // namespace engine
