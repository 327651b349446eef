#pragma once

#include "engine/base/math_types.h"

namespace engine {

inline const Vector3 cVector3Zero{0.0f, 0.0f, 0.0f};
inline const Vector3 cVector3One{1.0f, 1.0f, 1.0f};
inline const Vector3 cVector3Up{0.0f, 1.0f, 0.0f};
inline const Vector3 cVector3Right{1.0f, 0.0f, 0.0f};
inline const Vector3 cVector3Forward{0.0f, 0.0f, 1.0f};

float dot(const Vector2& a, const Vector2& b);
float dot(const Vector3& a, const Vector3& b);
Vector3 cross(const Vector3& a, const Vector3& b);

float length(const Vector2& v);
float length(const Vector3& v);
float lengthSquared(const Vector2& v);
float lengthSquared(const Vector3& v);
float distance(const Vector2& a, const Vector2& b);
float distance(const Vector3& a, const Vector3& b);

// Vectors shorter than 1e-5 have no usable direction and normalise to zero
// rather than to NaN.
Vector2 normalize(const Vector2& v);
Vector3 normalize(const Vector3& v);

// t clamped to 0..1.
Vector2 lerp(const Vector2& a, const Vector2& b, float t);
Vector3 lerp(const Vector3& a, const Vector3& b, float t);
Vector4 lerp(const Vector4& a, const Vector4& b, float t);
Vector2 lerpUnclamped(const Vector2& a, const Vector2& b, float t);
Vector3 lerpUnclamped(const Vector3& a, const Vector3& b, float t);
Vector4 lerpUnclamped(const Vector4& a, const Vector4& b, float t);

// Mirrors direction off the plane with the given (unit) normal.
Vector2 reflect(const Vector2& direction, const Vector2& normal);
Vector3 reflect(const Vector3& direction, const Vector3& normal);
// Removes the part of v along the normal (need not be unit); a zero normal
// leaves v as it is.
Vector3 projectOnPlane(const Vector3& v, const Vector3& planeNormal);

// Component-wise product.
Vector2 scale(const Vector2& a, const Vector2& b);
Vector3 scale(const Vector3& a, const Vector3& b);

// Component-wise.
Vector2 clamp(const Vector2& v, const Vector2& min, const Vector2& max);
Vector3 clamp(const Vector3& v, const Vector3& min, const Vector3& max);
Vector2 clamp01(const Vector2& v);
Vector3 clamp01(const Vector3& v);
// Shortens v to at most maxLength, keeping its direction.
Vector2 clampLength(const Vector2& v, float maxLength);
Vector3 clampLength(const Vector3& v, float maxLength);

// Steps current towards target by at most maxDistance, never past it.
Vector2 moveTowards(const Vector2& current, const Vector2& target, float maxDistance);
Vector3 moveTowards(const Vector3& current, const Vector3& target, float maxDistance);

// Unsigned angle between two directions in degrees, 0 when either is zero.
float angleBetween(const Vector3& a, const Vector3& b);

}  // namespace engine
