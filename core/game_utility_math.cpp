/*
 * Computes the game's scalar, vector, curve and random helpers as free functions that keep no
 * state of their own. The clamped rates end in clampRate, lerpByRange builds on getRangeRate, and
 * getRoundRectPos brings its angle into one turn with wrapValue before walking the outline. The
 * random picks advance the shared engine generator, so adding or dropping a call shifts what later
 * draws return.
 */
#include "core/game_utility_math.h"

#include "engine/base/random.h"
#include "engine/base/scalar_math.h"
#include "engine/base/vector_math.h"
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

namespace tw::GameUtility {
namespace {

constexpr float cHalfPi = 1.5707964f;
constexpr float cThreeHalfPi = 4.712389f;

// Beyond this many periods the stepping loop of wrapValue is replaced by a
// remainder, so an infinite or far-out value cannot spin for ever.
constexpr float cMaxWrapSteps = 1024.0f;

float clampRate(float t) {
    // The negated test also catches NaN, for which every comparison is false; std::min alone would
    // pass NaN through.
    if (!(t > 0.0f)) return 0.0f;
    return std::min(t, 1.0f);
}

}  // namespace

float getRate(float value, float total) { return clampRate(value / total); }

// The range may run downwards: value 4 from start 10 to end 0 gives -6 / -10 = 0.6.
float getRangeRate(float value, float start, float end) { return clampRate((value - start) / (end - start)); }

float lerpByRange(float outStart, float outEnd, float value, float inStart, float inEnd) {
    // The clamped rate keeps the result between the output ends: 5 within 0..20 is a rate of 0.25,
    // so outputs 10..20 give 12.5.
    return (outEnd - outStart) * getRangeRate(value, inStart, inEnd) + outStart;
}

float getCycleRate(float value, float period) { return engine::fmod(value, period) / period; }

float getPingPongRate(float value, float halfPeriod) {
    const float period = 2.0f * halfPeriod;
    const float m = engine::fmod(value, period);
    // Past the peak the rate is measured back from the period's end: value 3 with a half period of
    // 2 gives (4 - 3) / 2 = 0.5.
    return m <= halfPeriod ? m / halfPeriod : (period - m) / halfPeriod;
}

float wrapValue(float value, float period) {
    // Without this return the loops below might not end, as steps of 0 or less never bring the
    // value into range.
    if (period <= 0.0f) return period;
    // Whole periods one step at a time: callers stay within a period or two
    // and rely on the rounding of repeated steps, not of a remainder.
    if (!(std::fabs(value) < period * cMaxWrapSteps)) value = engine::fmod(value, period);
    // With a period of 3, -7 steps through -4 and -1 to 2.
    if (value < 0.0f) {
        while (value < 0.0f) value += period;
        return value;
    }
    while (value >= period) value -= period;
    return value;
}

float square(float x) { return x * x; }

float divide(float a, float b) { return a / b; }

bool isInRange(float value, float min, float max) { return value >= min && value <= max; }

bool isInCircle(engine::Vector2 point, float radius, engine::Vector2 centre) {
    // Comparing squares gives the same answer as comparing lengths, without a square root.
    return engine::lengthSquared(point - centre) < radius * radius;
}

// The axes are limited separately, so the direction can change: (3, 1) with a limit of 1 becomes
// (1, 1).
engine::Vector2 clampVector(engine::Vector2 v, float limit) {
    auto limited = [limit](float c) {
        if (c > limit) return limit;
        if (c < -limit) return -limit;
        return c;
    };
    return {limited(v.x), limited(v.y)};
}

engine::Vector3 xy2XZ(engine::Vector2 v) { return {v.x, 0.0f, v.y}; }

engine::UiRect getCenteredRect(engine::Vector2 centre, engine::Vector2 size) {
    const engine::Vector2 min = centre - size / 2.0f;
    return {min, min + size};
}

engine::Vector3 getNearestPosOnSegment(engine::Vector3 start, engine::Vector3 end, engine::Vector3 point) {
    const engine::Vector3 d = end - start;
    const float lengthSq = engine::lengthSquared(d);
    // Coinciding ends would make the division below 0 / 0.
    if (lengthSq == 0.0f) return start;
    // t is the point's projection as a fraction of the segment. From x = 0 to x = 10, a point at x
    // = 4 gives 40 / 100 = 0.4; beyond either end the nearest point is that end.
    const float t = engine::dot(point - start, d) / lengthSq;
    if (t < 0.0f) return start;
    if (t > 1.0f) return end;
    return start * (1.0f - t) + end * t;
}

// (1 - t) * t peaks at 0.25 when t is 0.5, so the factor 4 makes the top of the hop exactly
// height.
float getArcHeight(float height, float t) { return height * 4.0f * ((1.0f - t) * t); }

float getShotHeight(float baseHeight, float angle, float distance, float speed, float gravityY) {
    // Time comes from the horizontal part of the speed, so neither the speed nor the cosine may be
    // 0. The rise is the straight climb plus gravity's negative share: at 45 degrees, distance 10,
    // speed 20 and gravity -9.81, time squared is 0.5 and the rise is 10 - 2.45 = 7.55.
    const float time = distance / (engine::cos(angle) * speed);
    const float rise = engine::tan(angle) * distance + (gravityY * 0.5f) * (time * time);
    return baseHeight + std::max(rise, 0.0f);
}

float getShotHeight(float baseHeight, float angle, float distance, float speed) {
    return getShotHeight(baseHeight, angle, distance, speed, engine::Physics::gravity().y);
}

engine::Vector2 getRoundRectPos(float angle, float cornerRadius, float halfWidth, float halfHeight) {
    const float r = cornerRadius;
    const float w = halfWidth;
    const float h = halfHeight;
    angle = wrapValue(angle, engine::cTwoPi);
    // a and b are the straight lengths of the horizontal and vertical sides, and q is one quarter
    // arc. The radius must not exceed either half size, or a straight length turns negative.
    const float a = 2.0f * w - 2.0f * r;
    const float b = 2.0f * h - 2.0f * r;
    const float q = r * cHalfPi;
    const float perimeter = 2.0f * r * engine::cPi + 2.0f * a + 2.0f * b;
    // Each arc is only entered when it has length, so r is never 0 there.
    auto arc = [r](float cx, float cy, float theta) {
        return engine::Vector2{cx + r * engine::cos(theta), cy + r * engine::sin(theta)};
    };

    // s is the distance still to walk. Each test below asks whether it ends in the current piece;
    // if not, that piece's length is taken off, so the order of the pieces must follow the
    // outline. For radius 1 and half sizes 3 and 2, an angle of pi gives s = 9.14, which reaches
    // the left side with 1 left and returns (-3, 0).
    float s = perimeter * (angle / engine::cTwoPi);
    if (s < b / 2.0f) return {w, s};
    s -= b / 2.0f;
    if (s < q) return arc(a / 2.0f, b / 2.0f, s / r);
    s -= q;
    if (s < a) return {w - r - s, h};
    s -= a;
    if (s < q) return arc(-a / 2.0f, b / 2.0f, s / r + cHalfPi);
    s -= q;
    if (s < b) return {-w, h - r - s};
    s -= b;
    if (s < q) return arc(-a / 2.0f, -b / 2.0f, s / r + engine::cPi);
    s -= q;
    if (s < a) return {r - w + s, -h};
    s -= a;
    if (s < q) return arc(a / 2.0f, -b / 2.0f, s / r + cThreeHalfPi);
    s -= q;
    // The lower half of the right side closes the loop, ending at the starting point (w, 0).
    return {w, r - h + s};
}

float getNextFluctuation(float x) {
    // The formulas below map 0 to 0 and 1 to 1, so without a restart the wander could stick at an
    // end.
    if (x < 0.01f || x > 0.99f) return engine::Random::value();
    // Written in this grouping so the float results match the tuned effects.
    if (x < 0.5f) return (x + x) * x + x;
    // The two halves push towards the middle and past it: 0.25 goes to 0.375, and 0.75 goes to
    // 0.625.
    return x + (1.0f - x) * ((1.0f - x) * -2.0f);
}

// The roll is 0..99, so 0 or less never succeeds and 100 or more always does.
bool checkPercent(int percent) { return engine::Random::range(0, 100) < percent; }

int getRandomSign() { return engine::Random::range(0, 2) == 0 ? -1 : 1; }

int selectByPercent(std::span<const int> thresholds) {
    const int roll = engine::Random::range(0, 100);
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        // Thresholds include the shares before them: {20, 50} gives index 0 for rolls 0..19, 1 for
        // 20..49 and 2 for the rest.
        if (roll < thresholds[i]) return static_cast<int>(i);
    }
    return static_cast<int>(thresholds.size());
}


}  // namespace tw::GameUtility
