#pragma once

#include "engine/base/quaternion_math.h"

namespace engine {

// Root motion the animator wants applied this frame.
struct AnimatorMove {
    Vector3 deltaPosition{0.0f};
    Quaternion deltaRotation = identityRotation();
};

}  // namespace engine
