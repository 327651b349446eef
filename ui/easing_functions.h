#pragma once

#include "engine/base/math_types.h"

namespace tw {

// The classic quadratic and cubic easings in start-and-change form, for code
// that animates by hand. Float32 throughout; t is never clamped, so values
// outside 0..1 extrapolate. Split curves take the second branch at t = 0.5.
class EasingFunctions {
public:
    static float linear(float start, float end, float t);
    static float inQuad(float start, float end, float t);
    static float outQuad(float start, float end, float t);
    static engine::Vector3 outQuad(const engine::Vector3& start, const engine::Vector3& end, float t);
    static float inOutQuad(float start, float end, float t);
    static float outCubic(float start, float end, float t);
    static engine::Vector3 inOutCubic(const engine::Vector3& start, const engine::Vector3& end, float t);

    // The names other callers use for the same curves.
    static float easeInQuad(float start, float end, float t) { return inQuad(start, end, t); }
    static float easeOutQuad(float start, float end, float t) { return outQuad(start, end, t); }
    static engine::Vector3 easeOutQuad(const engine::Vector3& start, const engine::Vector3& end, float t) {
        return outQuad(start, end, t);
    }
    static float easeInOutQuad(float start, float end, float t) { return inOutQuad(start, end, t); }
    static float easeOutCubic(float start, float end, float t) { return outCubic(start, end, t); }
    static engine::Vector3 easeInOutCubic(const engine::Vector3& start, const engine::Vector3& end, float t) {
        return inOutCubic(start, end, t);
    }
};

}  // namespace tw
