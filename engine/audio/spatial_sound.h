#pragma once

#include "engine/base/math_types.h"

namespace engine {

// Where the player hears from: the listener's position and its right-hand
// direction (unit length).
struct AudioListener {
    Vector3 position{0.0f, 0.0f, 0.0f};
    Vector3 right{1.0f, 0.0f, 0.0f};
};

// How a 3D source is heard: full level up to minDistance, falling in a
// straight line to silence at maxDistance (metres); pan -1 left .. +1 right
// by the side it lies on, 0 straight ahead, behind or on top of the listener.
struct SpatialHearing {
    float pan = 0.0f;
    float gain = 1.0f;
};

SpatialHearing hearAt(const AudioListener& listener, Vector3 source, float minDistance = 1.0f,
                      float maxDistance = 50.0f);

}  // namespace engine
