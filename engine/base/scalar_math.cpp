/*
 * Wraps the standard float functions and builds interpolation, stepping and angle helpers on them,
 * keeping no state. The wrapping rests on repeat(); the angle steps go through deltaAngle, which
 * picks the short way round.
 */
#include "engine/base/scalar_math.h"

#include <cmath>
#include <limits>

namespace engine {

float sin(float radians) { return std::sin(radians); }
float cos(float radians) { return std::cos(radians); }
float tan(float radians) { return std::tan(radians); }
float asin(float value) { return std::asin(value); }
float acos(float value) { return std::acos(value); }
float atan2(float y, float x) { return std::atan2(y, x); }
float sqrt(float value) { return std::sqrt(value); }
float pow(float base, float exponent) { return std::pow(base, exponent); }
float floor(float value) { return std::floor(value); }
float ceil(float value) { return std::ceil(value); }
float abs(float value) { return std::fabs(value); }
float fmod(float dividend, float divisor) { return std::fmod(dividend, divisor); }

float sign(float value) { return value < 0.0f ? -1.0f : 1.0f; }

float clamp(float value, float min, float max) {
    // NaN fails both tests and comes back unchanged.
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float clamp01(float value) { return clamp(value, 0.0f, 1.0f); }

float lerp(float a, float b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float inverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return clamp01((value - a) / (b - a));
}

float moveTowards(float current, float target, float maxDelta) {
    // Returning target itself ends the motion exactly, with no rounding left over.
    if (abs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

float repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    // floor keeps negative input in range: repeat(-90, 360) is -90 + 360 = 270. The clamp catches
    // rounding past either end.
    return clamp(t - floor(t / length) * length, 0.0f, length);
}

float pingPong(float t, float length) {
    // With length 3, t = 5 stays 5 in the span of 6 and gives 3 - 2 = 1.
    float wrapped = repeat(t, length * 2.0f);
    return length - abs(wrapped - length);
}

bool approximately(float a, float b) {
    constexpr float cFloor = std::numeric_limits<float>::epsilon() * 8.0f;
    float scale = abs(a) > abs(b) ? abs(a) : abs(b);
    float tolerance = 1e-6f * scale;
    // The floor takes over when both magnitudes are below about 0.95; without it two zeros would
    // fail the strict test.
    return abs(b - a) < (tolerance > cFloor ? tolerance : cFloor);
}

float wrapDegrees(float degrees) {
    float wrapped = repeat(degrees, 360.0f);
    // A tiny negative input rounds up to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

float deltaAngle(float currentDegrees, float targetDegrees) {
    float delta = repeat(targetDegrees - currentDegrees, 360.0f);
    // From 10 to 350 the wrapped 340 becomes -20; exactly 180 stays positive.
    return delta > 180.0f ? delta - 360.0f : delta;
}

float lerpAngle(float aDegrees, float bDegrees, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return aDegrees + deltaAngle(aDegrees, bDegrees) * clamp01(t);
}

float moveTowardsAngle(float currentDegrees, float targetDegrees, float maxDeltaDegrees) {
    float delta = deltaAngle(currentDegrees, targetDegrees);
    // Returns the target as given, so from 350 to 10 with a step of 30 the answer is 10, not 370.
    if (abs(delta) <= maxDeltaDegrees) return targetDegrees;
    return currentDegrees + sign(delta) * maxDeltaDegrees;
}

}  // namespace engine
