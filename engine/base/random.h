#pragma once

#include "engine/base/random_source.h"

#include <cstdint>

#include <glm/gtc/quaternion.hpp>

namespace engine {

// The one shared generator of the game. Every draw takes bits from the
// current source in call order: by default an xoshiro128** generator, seeded
// with cDefaultSeed at start and by reset(); tests may swap in a scripted one.
class Random {
public:
    static constexpr std::int32_t cDefaultSeed = 0;

    static void seed(std::int32_t seed);  // reseeds the default generator
    // Back to the default generator at cDefaultSeed.
    static void reset();
    // Not owned; nullptr → the default generator.
    static void setSource(RandomSource* source);

    static std::uint32_t bits32();
    // [lo, hi); hi ≤ lo returns lo without a draw. Unbiased: draws from the
    // top partial block of 2^32 are rejected and drawn again.
    static int range(int lo, int hi);
    // [0, 1], both ends included: one draw divided by 2^32 − 1.
    static float value();
    // Between a and b inclusive, in either order; one draw.
    static float range(float a, float b);
    // Uniform over unit quaternions (Shoemake's method); three draws.
    static glm::quat rotation();
};

}  // namespace engine
