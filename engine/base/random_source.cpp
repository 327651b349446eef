/*
 * Produces the 32-bit streams behind Random, one generated and one scripted. Seeding stretches an
 * int32 into 128 bits of state that next() then advances; the scripted source walks its list by a
 * draw count that keeps rising past the end.
 */
#include "engine/base/random_source.h"

#include "engine/base/log.h"

#include <cmath>
#include <string>
#include <utility>

namespace engine {
namespace {

std::uint64_t splitmix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

void Xoshiro128StarStar::seed(std::int32_t seed) {
    // Through uint32 first, so a negative seed is not sign-extended: -1 starts from 0xFFFFFFFF.
    std::uint64_t state = static_cast<std::uint32_t>(seed);
    const std::uint64_t a = splitmix64(state);
    const std::uint64_t b = splitmix64(state);
    mState[0] = static_cast<std::uint32_t>(a);
    mState[1] = static_cast<std::uint32_t>(a >> 32);
    mState[2] = static_cast<std::uint32_t>(b);
    mState[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Xoshiro128StarStar::next() {
    // Taken before the state changes. The xor lines below must keep their order, as later ones
    // read words already updated.
    const std::uint32_t result = rotl(mState[1] * 5u, 7) * 9u;
    const std::uint32_t t = mState[1] << 9;
    mState[2] ^= mState[0];
    mState[3] ^= mState[1];
    mState[1] ^= mState[2];
    mState[0] ^= mState[3];
    mState[2] ^= t;
    mState[3] = rotl(mState[3], 11);
    return result;
}

ScriptedRandomSource::ScriptedRandomSource(std::vector<std::uint32_t> values, WhenDone whenDone)
    : mValues(std::move(values)), mWhenDone(whenDone) {}

std::uint32_t ScriptedRandomSource::next() {
    const std::size_t index = mDrawn++;
    if (index < mValues.size()) return mValues[index];
    // A script of three gives its first value again on draw four, 3 % 3 = 0. An empty one counts
    // an overrun even under Repeat.
    if (mWhenDone == WhenDone::Repeat && !mValues.empty()) return mValues[index % mValues.size()];
    ++mOverruns;
    Log::error("[ScriptedRandomSource] draw " + std::to_string(index + 1) + " asked of a script of " +
               std::to_string(mValues.size()) + " values");
    return 0;
}

std::uint32_t ScriptedRandomSource::bitsForValue(float v) {
    // Negated so that NaN gives 0 too.
    if (!(v > 0.0f)) return 0;
    const double bits = std::round(static_cast<double>(v) * 4294967296.0);
    // 0.25f gives 0x40000000; 1.0f scales to 2^32, which needs the cap.
    return bits >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(bits);
}

}  // namespace engine
