#pragma once

#include "engine/base/math_types.h"

namespace engine {

// One finger's event as the pointer pass hands it to a button.
struct PointerEvent {
    int fingerId = -1;
    Vector2 position{0.0f};       // screen pixels from the lower-left corner
    Vector2 pressPosition{0.0f};  // where this finger went down
};

}  // namespace engine
