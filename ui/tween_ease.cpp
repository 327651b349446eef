/*
 * Computes eased values for floats and vectors. Both public functions try the shared template
 * first, then handle what it leaves as nullopt: random draws, the float-only noise, and the
 * fallback to from.
 */
#include "ui/tween_ease.h"

#include "core/game_utility_math.h"
#include "engine/base/random.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tw {
namespace {

using engine::Vector3;

constexpr float cPi = 3.1415927f;

// The types whose value is from + d x (one factor), with their end guards;
// nullopt for the others.
template <class V>
std::optional<V> shapedEase(EaseType type, const V& from, const V& to, float t, const engine::KeyedCurve& curve) {
    const V d = to - from;
    switch (type) {
    case EaseType::Linear:
        return from + d * std::clamp(t, 0.0f, 1.0f);
    case EaseType::Curve:
        return from + d * curve.evaluate(t);
    case EaseType::InExpo:
        // At t = 0 the formula still gives 1/1024 of d, so this guard makes the start exact.
        if (t <= 0.0f) return from;
        return from + d * std::pow(1024.0f, t - 1.0f);
    case EaseType::OutExpo:
        // The formula reaches only 1023/1024 of d at t = 1; the guard closes that gap.
        if (t >= 1.0f) return to;
        return from + d * (1.0f - std::pow(2.0f, -10.0f * t));
    case EaseType::InOutExpo: {
        if (t <= 0.0f) return from;
        if (t >= 1.0f) return to;
        // Each half of the time covers half of d: t = 0.25 gives u = 0.5 and 1/64 of d, t = 0.75
        // gives u = 1.5 and 63/64.
        const float u = 2.0f * t;
        if (u < 1.0f) return from + (d / 2.0f) * std::pow(1024.0f, u - 1.0f);
        return from + (d / 2.0f) * (2.0f - std::pow(2.0f, -10.0f * (u - 1.0f)));
    }
    case EaseType::SinCurve:
        return from + d * std::sin(2.0f * t * cPi);
    default:
        return std::nullopt;
    }
}

}  // namespace

float tweenFloat(EaseType type, float from, float to, float t, const engine::KeyedCurve& curve) {
    if (const auto shaped = shapedEase(type, from, to, t, curve)) return *shaped;
    switch (type) {
    case EaseType::Random:
        return engine::Random::range(from, to);
    case EaseType::Noise1F:
        return to * GameUtility::noise1D(from);
    default:
        return from;
    }
}

Vector3 tweenVector3(EaseType type, const Vector3& from, const Vector3& to, float t, const engine::KeyedCurve& curve) {
    if (const auto shaped = shapedEase(type, from, to, t, curve)) return *shaped;
    if (type == EaseType::Random) {
        // Separate draws can land anywhere in the box between from and to, not just on the line
        // joining them.
        const float x = engine::Random::range(from.x, to.x);
        const float y = engine::Random::range(from.y, to.y);
        const float z = engine::Random::range(from.z, to.z);
        return {x, y, z};
    }
    return from;
}

}  // namespace tw
