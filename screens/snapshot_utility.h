#pragma once

#include "engine/base/math_types.h"

namespace tw {

// Small geometry of the snapshot screen.
class SnapshotUtility {
public:
    static engine::Vector2 offset(engine::Vector2 v, float dx, float dy) { return {v.x + dx, v.y + dy}; }
    // The camera pivot: pitched about x first, then turned about the up axis;
    // it never rolls. Degrees.
    static engine::Quaternion pivotRotation(float pitch, float yaw);
};

}  // namespace tw
