#pragma once

#include "engine/base/math_types.h"

namespace tw {

// The camera rig's numbers as plain functions: zoom and distance, the
// aiming shift, the follow rate and one step of the shake.
namespace CameraMath {

constexpr float cZoomNearZ = -25.0f;
constexpr float cZoomFarZ = -44.0f;
constexpr float cAimSideMax = 4.0f;
constexpr float cSmoothRate = 5.0f;  // per second

// Local z of the camera at a zoom ratio, unclamped.
float zoomZ(float ratio);
// The ratio of a local z, clamped to [0, 1].
float zoomRatio(float z);
// The aim goal's x and z for a sideways share and a zoom ratio; y kept.
engine::Vector3 aimingOffsetGoal(engine::Vector3 goal, float side, float zoom);
// The share of the way to a goal a step of dt covers.
float followRate(float dt);
// One step of a shake: flips and shrinks it; false (and zero) once it is
// spent.
bool shakeStep(engine::Vector3& offset);

}  // namespace CameraMath
}  // namespace tw
