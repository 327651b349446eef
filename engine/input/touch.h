#pragma once

#include "engine/base/math_types.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;
    TouchPhase phase = TouchPhase::Canceled;
    Vector2 position{0.0f};  // pixels from the lower-left corner of the screen
};

}  // namespace engine
