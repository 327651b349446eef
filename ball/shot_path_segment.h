#pragma once

#include "engine/base/math_types.h"

namespace tw {

// One straight piece of the predicted path of an aimed shot.
struct ShotPathSegment {
    engine::Vector3 start{0.0f};
    engine::Vector3 end{0.0f};
    engine::Vector3 arrowOrigin{0.0f};  // arrows on this piece aim from here
    engine::Vector3 hitPoint{0.0f};     // the contact that ends it; the landing for the last
    float length = 0.0f;
    bool rolling = false;  // the path touched ground before this piece began
};

}  // namespace tw
