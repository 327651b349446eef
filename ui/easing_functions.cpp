/*
 * Computes each curve as start plus a share of the change, which runs from 0 at t = 0 to 1 at t =
 * 1.
 */
#include "ui/easing_functions.h"

namespace tw {

using engine::Vector3;

float EasingFunctions::linear(float start, float end, float t) { return start + (end - start) * t; }

float EasingFunctions::inQuad(float start, float end, float t) { return start + (end - start) * t * t; }

// t * (t - 2) runs from 0 to -1, hence the subtraction: t = 0.5 gives start plus 0.75 of the
// change.
float EasingFunctions::outQuad(float start, float end, float t) { return start - (end - start) * t * (t - 2.0f); }

Vector3 EasingFunctions::outQuad(const Vector3& start, const Vector3& end, float t) {
    return start - (end - start) * t * (t - 2.0f);
}

float EasingFunctions::inOutQuad(float start, float end, float t) {
    const float half = (end - start) / 2.0f;
    const float u = 2.0f * t;
    if (u < 1.0f) return start + half * u * u;
    return start - half * ((u - 1.0f) * (u - 3.0f) - 1.0f);
}

float EasingFunctions::outCubic(float start, float end, float t) {
    const float s = t - 1.0f;
    return start + (end - start) * (s * s * s + 1.0f);
}

Vector3 EasingFunctions::inOutCubic(const Vector3& start, const Vector3& end, float t) {
    const Vector3 half = (end - start) / 2.0f;
    const float u = 2.0f * t;
    if (u < 1.0f) return start + half * (u * u * u);
    // Both halves meet midway at u = 1; t = 0.75 gives s = -0.5 and start plus 0.9375 of the
    // change.
    const float s = u - 2.0f;
    return start + half * (s * s * s + 2.0f);
}

}  // namespace tw
