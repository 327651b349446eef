#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Where Random takes its bits from: uniform 32-bit values, one per call.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t next() = 0;
};

// xoshiro128** (Blackman and Vigna). The int32 seed goes through splitmix64,
// whose first two outputs fill the four state words; splitmix64 never gives
// zero twice in a row, so the state is never all zero.
class Xoshiro128StarStar final : public RandomSource {
public:
    explicit Xoshiro128StarStar(std::int32_t initialSeed = 0) { seed(initialSeed); }
    void seed(std::int32_t seed);
    std::uint32_t next() override;

private:
    std::uint32_t mState[4] = {};
};

// Plays back a fixed list of values for tests. Random's mappings make the
// ends exact (value(): 0 → 0.0f, 0xFFFFFFFF → 1.0f; bitsForValue gives the
// bits for a dyadic fraction such as 0.25f), and range(lo, hi) yields
// lo + bits % (hi - lo) for small bits.
class ScriptedRandomSource final : public RandomSource {
public:
    enum class WhenDone { Repeat, Fail };

    explicit ScriptedRandomSource(std::vector<std::uint32_t> values, WhenDone whenDone = WhenDone::Fail);

    // A draw past the end of a Fail script logs an error, counts as an overrun
    // and returns 0.
    std::uint32_t next() override;

    std::size_t drawn() const { return mDrawn; }
    std::size_t overruns() const { return mOverruns; }

    // The bits for which Random::value() returns v, for v in [0, 1] whose
    // product with 2^32 is whole.
    static std::uint32_t bitsForValue(float v);

private:
    std::vector<std::uint32_t> mValues;
    WhenDone mWhenDone;
    std::size_t mDrawn = 0;
    std::size_t mOverruns = 0;
};

}  // namespace engine
