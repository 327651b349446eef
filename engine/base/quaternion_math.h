#pragma once

#include "engine/base/math_types.h"

namespace engine {

// Rotations are unit quaternions; angles are in degrees. Euler angles
// compose as z, then x, then y: q = Ry(y) * Rx(x) * Rz(z), with the standard
// right-handed axis rotations, so a positive pitch (x) tilts a view's +z
// forward downward.

Quaternion identityRotation();

// A zero axis gives the identity.
Quaternion angleAxis(float degrees, const Vector3& axis);

Quaternion euler(float pitch, float yaw, float roll);
Quaternion euler(const Vector3& degrees);
// (pitch, yaw, roll), each in [0, 360). Pitch comes back within 90 of 0
// (an 8 degree upward tilt reads as 352). Straight up or down the roll is
// folded into the yaw and reads as 0.
Vector3 eulerAngles(const Quaternion& rotation);

// Turns +z onto forward with +y as close to up as it can be. A zero forward
// gives the identity; a forward along up turns the shortest way from +z.
Quaternion lookRotation(const Vector3& forward, const Vector3& up = Vector3(0.0f, 1.0f, 0.0f));
// Shortest turn taking the direction from onto the direction to.
Quaternion fromToRotation(const Vector3& from, const Vector3& to);

// Shortest path; t clamped to 0..1.
Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion inverse(const Quaternion& rotation);
Vector3 rotate(const Quaternion& rotation, const Vector3& v);
// Angle in degrees of the smallest turn between two rotations.
float angleBetween(const Quaternion& a, const Quaternion& b);

// The heading alone: rotation about world up by the rotation's yaw.
Quaternion yawRotation(const Quaternion& rotation);

// Translate * rotate * scale, as a transform's local-to-parent matrix.
Matrix4x4 trs(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

}  // namespace engine
