#pragma once

#include "engine/base/math_types.h"
#include "engine/ui/ui_rect.h"

#include <span>

// The numeric helpers every subsystem calls: clamped rates, wrapping and
// waves, small vector and rectangle helpers, shot arcs, a rounded-rectangle
// path, a 1/f fluctuation and random picks. All float32; angles in radians.
// The random picks draw from engine::Random, the game's one shared generator.
namespace tw::GameUtility {

// Clamped rates: a raw rate of 0 or less (or NaN) is exactly 0, otherwise at
// most 1. A zero span gives 1 above it and 0 below it.
float getRate(float value, float total);
float getRangeRate(float value, float start, float end);
float lerpByRange(float outStart, float outEnd, float value, float inStart, float inEnd);

// Truncated remainder over the period: a negative value gives (-1, 0].
float getCycleRate(float value, float period);
// Triangle wave 0 → 1 → 0 over two half periods.
float getPingPongRate(float value, float halfPeriod);
// Into [0, period) by whole periods; a period of 0 or less is returned as is.
float wrapValue(float value, float period);

float square(float x);
// No guard: a zero divisor gives infinity or NaN.
float divide(float a, float b);
bool isInRange(float value, float min, float max);  // both ends inside
bool isInCircle(engine::Vector2 point, float radius, engine::Vector2 centre);  // the rim is outside

// Each component limited to [-limit, limit].
engine::Vector2 clampVector(engine::Vector2 v, float limit);
// A screen or stick direction laid on the ground plane: (x, 0, y).
engine::Vector3 xy2XZ(engine::Vector2 v);
engine::UiRect getCenteredRect(engine::Vector2 centre, engine::Vector2 size);
engine::Vector3 getNearestPosOnSegment(engine::Vector3 start, engine::Vector3 end, engine::Vector3 point);

// A hop of the given height over t in 0..1; t is not clamped.
float getArcHeight(float height, float t);
// Height of a body launched at `angle` elevation and `speed` once it has
// covered `distance` horizontally; never below baseHeight. gravityY is the
// vertical gravity, negative for downward.
float getShotHeight(float baseHeight, float angle, float distance, float speed, float gravityY);
// The same under the current engine's gravity (-9.81 with no engine).
float getShotHeight(float baseHeight, float angle, float distance, float speed);
// Point on the outline of a rounded rectangle centred on the origin. The
// angle picks a share of the outline's length (equal steps of angle, equal
// steps along it), starting at (halfWidth, 0), counter-clockwise.
engine::Vector2 getRoundRectPos(float angle, float cornerRadius, float halfWidth, float halfHeight);

// Feed it its own output for a 1/f wander over 0..1; near either end it
// restarts at a random value.
float getNextFluctuation(float x);
bool checkPercent(int percent);
int getRandomSign();  // -1 or +1
// Cumulative percentages, ascending: the first index whose threshold is above
// a roll in 0..99, or the count when none is.
int selectByPercent(std::span<const int> thresholds);

// Names some callers use for the helpers above.
inline float ratio01(float value, float total) { return getRate(value, total); }
inline float inverseLerp01(float value, float start, float end) { return getRangeRate(value, start, end); }
inline float remapClamped(float from, float to, float value, float inStart, float inEnd) {
    return lerpByRange(from, to, value, inStart, inEnd);
}
inline float repeat01(float value, float period) { return getCycleRate(value, period); }
inline float pingPong(float value, float halfPeriod) { return getPingPongRate(value, halfPeriod); }
inline float wrap(float value, float period) { return wrapValue(value, period); }
inline bool isWithinRadius(engine::Vector2 point, float radius, engine::Vector2 centre) {
    return isInCircle(point, radius, centre);
}
inline engine::Vector2 clampEach(engine::Vector2 v, float limit) { return clampVector(v, limit); }
inline engine::Vector3 toXZ(engine::Vector2 v) { return xy2XZ(v); }
inline engine::UiRect rectFromCenter(engine::Vector2 centre, engine::Vector2 size) { return getCenteredRect(centre, size); }
inline engine::Vector3 closestPointOnSegment(engine::Vector3 start, engine::Vector3 end, engine::Vector3 point) {
    return getNearestPosOnSegment(start, end, point);
}
inline float parabola(float height, float t) { return getArcHeight(height, t); }
inline float projectileHeight(float baseHeight, float angle, float distance, float speed) {
    return getShotHeight(baseHeight, angle, distance, speed);
}
inline engine::Vector2 getRoundRectPoint(float angle, float cornerRadius, float halfWidth, float halfHeight) {
    return getRoundRectPos(angle, cornerRadius, halfWidth, halfHeight);
}
inline float noise1D(float x) { return getNextFluctuation(x); }
inline float fluctuate(float x) { return getNextFluctuation(x); }
inline bool chance(int percent) { return checkPercent(percent); }
inline bool rollPercent(int percent) { return checkPercent(percent); }
inline int randomSign() { return getRandomSign(); }
inline int pickByPercent(std::span<const int> thresholds) { return selectByPercent(thresholds); }

}  // namespace tw::GameUtility
