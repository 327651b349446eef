#pragma once

#include <glm/glm.hpp>

#include <map>
#include <string>
#include <string_view>

namespace engine {

// What an animator holds without clips: named float parameters, a playback
// speed and the root-motion switch. A parameter exists once it is set; an
// unset one reads 0.
class AnimatorParameters {
public:
    void setFloat(std::string_view name, float value);
    // Moves the stored value toward `value` like a critically damped spring
    // that would settle in about dampTime seconds, over dt seconds:
    //   w = 2 / dampTime, x = w dt, k = 1 / (1 + x + 0.48 x^2 + 0.235 x^3)  (k ~ e^-x)
    //   c = current - value, t = (v + w c) dt
    //   v' = (v - w t) k, current' = value + (c + t) k
    // v is the parameter's own rate, kept between calls; the result never
    // passes the target. dampTime <= 0 sets the value at once; dt <= 0 does
    // nothing.
    void setFloat(std::string_view name, float value, float dampTime, float dt);
    float getFloat(std::string_view name) const;

    void setSpeed(float speed);
    float speed() const { return mSpeed; }

    void setApplyRootMotion(bool apply) { mApplyRootMotion = apply; }
    bool applyRootMotion() const { return mApplyRootMotion; }
    // The frame's position change from root motion: always zero, there are
    // no clips to move anything.
    glm::vec3 rootMotionDelta() const { return glm::vec3(0.0f); }

private:
    struct Parameter {
        float value = 0.0f;
        float velocity = 0.0f;  // units per second, for damping
    };

    std::map<std::string, Parameter, std::less<>> mParameters;
    float mSpeed = 1.0f;
    bool mApplyRootMotion = false;
};

}  // namespace engine
