/*
 * Stores named floats and eases them toward targets with a damped spring step. Each name keeps its
 * rate between calls, so a damped set is repeated frame after frame until the value arrives.
 */
#include "engine/render/animator_parameters.h"

#include "engine/base/log.h"

#include <cmath>

namespace engine {

void AnimatorParameters::setFloat(std::string_view name, float value) { setFloat(name, value, 0.0f, 0.0f); }

void AnimatorParameters::setFloat(std::string_view name, float value, float dampTime, float dt) {
    if (!std::isfinite(value) || !std::isfinite(dampTime) || !std::isfinite(dt)) {
        Log::warning("[AnimatorParameters] '" + std::string(name) + "' set with a non-finite number; ignored");
        return;
    }
    auto found = mParameters.find(name);
    // A new name starts at 0 and is damped from there; it is created even when dt is 0.
    if (found == mParameters.end()) found = mParameters.emplace(std::string(name), Parameter{}).first;
    Parameter& p = found->second;
    if (dampTime <= 0.0f) {
        p = {value, 0.0f};
        return;
    }
    if (dt <= 0.0f) return;

    // From 0 toward 1 with dampTime 0.2 and dt 0.1: omega is 10, x is 1, decay about 0.368, change
    // and temp both -1, so the value becomes 1 - 2 * 0.368 = 0.263.
    const float omega = 2.0f / dampTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = p.value - value;
    const float temp = (p.velocity + omega * change) * dt;
    p.velocity = (p.velocity - omega * temp) * decay;
    const float next = value + (change + temp) * decay;
    // The cubic only approximates e^-x; never let it carry the value past the target.
    const bool passed = (change > 0.0f && next < value) || (change < 0.0f && next > value);
    if (passed) {
        // Dropping the rate as well keeps the next call from swinging away from the target.
        p = {value, 0.0f};
        return;
    }
    p.value = next;
}

float AnimatorParameters::getFloat(std::string_view name) const {
    auto found = mParameters.find(name);
    return found == mParameters.end() ? 0.0f : found->second.value;
}

void AnimatorParameters::setSpeed(float speed) {
    if (!std::isfinite(speed)) {
        Log::warning("[AnimatorParameters] speed is not a finite number; kept");
        return;
    }
    mSpeed = speed;
}

}  // namespace engine
