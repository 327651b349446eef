#pragma once

#include "engine/base/math_types.h"

namespace tw {

// One step of the home camera's ease toward its target: a share of the way
// left each frame, the view widening to 60 degrees, a faint hover on the
// target's height from the second step on.
class CameraGlide {
public:
    struct Pose {
        engine::Vector3 position{0.0f};
        engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float fieldOfView = 0.0f;
    };

    // dt is the scaled frame time; time the game time, which sets the hover.
    Pose step(const engine::Vector3& position, const engine::Quaternion& rotation, const engine::Vector3& targetPos,
              const engine::Quaternion& targetRot, float dt, float time);

private:
    float mFieldOfView = 36.0f;  // degrees
    engine::Vector3 mHover{0.0f};
};

}  // namespace tw
