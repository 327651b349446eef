#pragma once

namespace engine {

// float32 constants; the game's arithmetic is written against these exact
// values, not the nearest doubles.
inline constexpr float cPi = 3.1415927f;
inline constexpr float cTwoPi = 6.2831855f;
inline constexpr float cRad2Deg = 57.29578f;
inline constexpr float cDeg2Rad = 0.017453292f;

// float32 wrappers, so game code never promotes to double by accident.
// Angles in radians here; the degree helpers below take degrees.
float sin(float radians);
float cos(float radians);
float tan(float radians);
float asin(float value);
float acos(float value);
float atan2(float y, float x);
float sqrt(float value);
float pow(float base, float exponent);
float floor(float value);
float ceil(float value);
float abs(float value);
// Result takes the sign of the dividend: fmod(-7, 3) == -1.
float fmod(float dividend, float divisor);

// +1 for zero (and for -0): callers use it as a direction, never as 0.
float sign(float value);
float clamp(float value, float min, float max);
float clamp01(float value);

float lerp(float a, float b, float t);  // t clamped to 0..1
float lerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to 0..1; 0 when a == b.
float inverseLerp(float a, float b, float value);
// Steps current towards target by at most maxDelta, never past it.
float moveTowards(float current, float target, float maxDelta);

// Wraps t into [0, length]; 0 for a length <= 0.
float repeat(float t, float length);
// Bounces t back and forth between 0 and length.
float pingPong(float t, float length);

// Equal within a relative tolerance of 1e-6 (or a few float epsilons near 0).
bool approximately(float a, float b);

// Degrees wrapped into [0, 360).
float wrapDegrees(float degrees);
// Shortest signed turn from current to target, in (-180, 180].
float deltaAngle(float currentDegrees, float targetDegrees);
// Like lerp, but the short way round the circle.
float lerpAngle(float aDegrees, float bDegrees, float t);
// Like moveTowards, but the short way round the circle.
float moveTowardsAngle(float currentDegrees, float targetDegrees, float maxDeltaDegrees);

}  // namespace engine
