/*
 * Gives the vector types their arithmetic. The templates hold the logic shared by the two- and
 * three-component overloads, which forward to them, and the clamped interpolations limit t before
 * calling the unclamped form. Clamping and the angle's acos come from the scalar helpers.
 * Normalising, plane projection and angles share one threshold below which a vector counts as
 * having no direction.
 */
#include "engine/base/vector_math.h"

#include "engine/base/scalar_math.h"

#include <glm/geometric.hpp>

namespace engine {
namespace {

// Compared squared where the value at hand is a squared length or a product of two lengths.
constexpr float cMinNormalLength = 1e-5f;

template <class V>
V normalizeOrZero(const V& v) {
    float len = glm::length(v);
    // A vector too short to divide by gives zero, so a caller that needs a unit result must allow
    // for that.
    return len > cMinNormalLength ? v / len : V(0.0f);
}

template <class V>
V clampComponents(const V& v, const V& min, const V& max) {
    V result;
    // v[i] is a float, which picks the scalar clamp. Each axis is limited on its own, so the
    // direction may change, unlike in clampLengthOf.
    for (int i = 0; i < V::length(); ++i) result[i] = clamp(v[i], min[i], max[i]);
    return result;
}

template <class V>
V clampLengthOf(const V& v, float maxLength) {
    float len = glm::length(v);
    // Also returns a zero vector before the division, provided maxLength is not negative. (3, 4)
    // limited to 2.5 becomes (1.5, 2).
    if (len <= maxLength) return v;
    return v / len * maxLength;
}

template <class V>
V moveTowardsPoint(const V& current, const V& target, float maxDistance) {
    V delta = target - current;
    float dist = glm::length(delta);
    // The zero test matters for a negative maxDistance, which would otherwise reach 0 / 0 when
    // already at the target. From (0, 0) towards (6, 8) by 5 gives (3, 4).
    if (dist <= maxDistance || dist == 0.0f) return target;
    return current + delta / dist * maxDistance;
}

template <class V>
V reflectOff(const V& direction, const V& normal) {
    // The normal must have unit length, or the result is not a mirror image. (1, -1) off (0, 1)
    // has dot -1 and gives (1, 1).
    return direction - 2.0f * glm::dot(normal, direction) * normal;
}

}  // namespace

float dot(const Vector2& a, const Vector2& b) { return glm::dot(a, b); }
float dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }
Vector3 cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }

float length(const Vector2& v) { return glm::length(v); }
float length(const Vector3& v) { return glm::length(v); }
float lengthSquared(const Vector2& v) { return glm::dot(v, v); }
float lengthSquared(const Vector3& v) { return glm::dot(v, v); }
float distance(const Vector2& a, const Vector2& b) { return glm::length(b - a); }
float distance(const Vector3& a, const Vector3& b) { return glm::length(b - a); }

Vector2 normalize(const Vector2& v) { return normalizeOrZero(v); }
Vector3 normalize(const Vector3& v) { return normalizeOrZero(v); }

Vector2 lerp(const Vector2& a, const Vector2& b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
Vector3 lerp(const Vector3& a, const Vector3& b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
Vector4 lerp(const Vector4& a, const Vector4& b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
Vector2 lerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
Vector3 lerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
Vector4 lerpUnclamped(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }

Vector2 reflect(const Vector2& direction, const Vector2& normal) { return reflectOff(direction, normal); }
Vector3 reflect(const Vector3& direction, const Vector3& normal) { return reflectOff(direction, normal); }

Vector3 projectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    float normalSquared = glm::dot(planeNormal, planeNormal);
    if (normalSquared < cMinNormalLength * cMinNormalLength) return v;
    // Dividing by the squared length lets the normal have other lengths than 1: (1, 2, 3) against
    // (0, 2, 0) takes away (0, 2, 0) and leaves (1, 0, 3).
    return v - planeNormal * (glm::dot(v, planeNormal) / normalSquared);
}

// Multiplies component by component: (2, 3) and (4, 5) give (8, 15).
Vector2 scale(const Vector2& a, const Vector2& b) { return a * b; }
Vector3 scale(const Vector3& a, const Vector3& b) { return a * b; }

Vector2 clamp(const Vector2& v, const Vector2& min, const Vector2& max) { return clampComponents(v, min, max); }
Vector3 clamp(const Vector3& v, const Vector3& min, const Vector3& max) { return clampComponents(v, min, max); }
Vector2 clamp01(const Vector2& v) { return clampComponents(v, Vector2(0.0f), Vector2(1.0f)); }
Vector3 clamp01(const Vector3& v) { return clampComponents(v, Vector3(0.0f), Vector3(1.0f)); }
Vector2 clampLength(const Vector2& v, float maxLength) { return clampLengthOf(v, maxLength); }
Vector3 clampLength(const Vector3& v, float maxLength) { return clampLengthOf(v, maxLength); }

Vector2 moveTowards(const Vector2& current, const Vector2& target, float maxDistance) {
    return moveTowardsPoint(current, target, maxDistance);
}
Vector3 moveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    return moveTowardsPoint(current, target, maxDistance);
}

float angleBetween(const Vector3& a, const Vector3& b) {
    float lengths = glm::length(a) * glm::length(b);
    if (lengths < cMinNormalLength * cMinNormalLength) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN. The
    // angle has no sign and lies in 0 to 180.
    float cosine = clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
    return acos(cosine) * cRad2Deg;
}

}  // namespace engine
