/*
 * Stateless arithmetic for the camera rig; callers keep the offsets and pass them in on each step.
 */
#include "ball/camera_math.h"

#include "core/game_utility_math.h"
#include "ui/easing_functions.h"

#include <algorithm>
#include <cmath>

namespace tw::CameraMath {

float zoomZ(float ratio) { return EasingFunctions::linear(cZoomNearZ, cZoomFarZ, ratio); }

float zoomRatio(float z) { return GameUtility::inverseLerp01(z, cZoomNearZ, cZoomFarZ); }

engine::Vector3 aimingOffsetGoal(engine::Vector3 goal, float side, float zoom) {
    const float a = std::abs(side);
    // The larger of zoom and sideways share wins: side -0.5 with zoom 0.2 gives z -34.5 and x -2.
    goal.z = zoomZ(std::max(zoom, a));
    goal.x = cAimSideMax * a * (side < 0.0f ? -1.0f : 1.0f);
    return goal;
}

// The cap stops steps longer than 0.2 s from overshooting the goal.
float followRate(float dt) { return std::min(1.0f, cSmoothRate * dt); }

bool shakeStep(engine::Vector3& offset) {
    offset.x *= -0.9f;
    offset.y *= -0.9f;
    // Only x decides when the shake ends.
    if (std::abs(offset.x) >= 0.01f) return true;
    offset = engine::Vector3(0.0f);
    return false;
}

}  // namespace tw::CameraMath
