/*
 * Turns 32-bit draws from one current source into ints, floats and rotations. The shared state
 * holds the default generator and a pointer to the source in use, and each mapping reaches it
 * through bits32(), so the calls made so far decide what the next one gets.
 */
#include "engine/base/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

struct RandomState {
    Xoshiro128StarStar generator{Random::cDefaultSeed};
    RandomSource* source = &generator;
};

RandomState& state() {
    static RandomState s;
    return s;
}

}  // namespace

// Leaves the current source in place, so a source set by setSource keeps answering draws.
void Random::seed(std::int32_t seed) { state().generator.seed(seed); }

void Random::reset() {
    state().generator.seed(cDefaultSeed);
    state().source = &state().generator;
}

void Random::setSource(RandomSource* source) { state().source = source ? source : &state().generator; }

std::uint32_t Random::bits32() { return state().source->next(); }

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened before subtracting, since INT_MIN to INT_MAX would overflow an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    // The largest multiple of span up to 2^32. For span 10 it is 4294967290; the six values from
    // there up would favour remainders 0 to 5.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - (std::uint64_t{1} << 32) % span;
    std::uint64_t bits = bits32();
    while (bits >= limit) bits = bits32();
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(bits % span));
}

float Random::value() { return static_cast<float>(static_cast<double>(bits32()) / 4294967295.0); }

float Random::range(float a, float b) {
    const float lo = std::min(a, b);
    const float hi = std::max(a, b);
    const float t = value();
    // This form gives lo and hi exactly at t = 0 and t = 1; the clamp keeps
    // rounding in between from stepping outside.
    return std::clamp(lo * (1.0f - t) + hi * t, lo, hi);
}

glm::quat Random::rotation() {
    // Separate statements fix the order of the three draws.
    const float u1 = value();
    const float angle2 = 2.0f * std::numbers::pi_v<float> * value();
    const float angle3 = 2.0f * std::numbers::pi_v<float> * value();
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    glm::quat q;
    q.x = a * std::sin(angle2);
    q.y = a * std::cos(angle2);
    q.z = b * std::sin(angle3);
    q.w = b * std::cos(angle3);
    return q;
}

}  // namespace engine
