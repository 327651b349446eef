#pragma once

#include "engine/base/math_types.h"

namespace tw {

// A pose of the ball some time after its shot.
struct PoseKeyframe {
    float time = 0.0f;  // seconds after the shot
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace tw
