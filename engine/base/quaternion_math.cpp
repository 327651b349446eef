#include "engine/base/quaternion_math.h"

#include "engine/base/scalar_math.h"
#include "engine/base/vector_math.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// Below this cosine of the pitch the view points straight up or down: yaw
// and roll turn about the same axis and cannot be told apart. Quaternion
// rounding alone leaves cosines of a few 1e-7 at an exact pole.
constexpr float cPoleCosine = 1e-5f;

}  // namespace

Quaternion identityRotation() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

Quaternion angleAxis(float degrees, const Vector3& axis) {
    Vector3 unit = normalize(axis);
    if (unit == Vector3(0.0f)) return identityRotation();
    return glm::angleAxis(degrees * cDeg2Rad, unit);
}

Quaternion euler(float pitch, float yaw, float roll) {
    return angleAxis(yaw, cVector3Up) * angleAxis(pitch, cVector3Right) * angleAxis(roll, cVector3Forward);
}

Quaternion euler(const Vector3& degrees) { return euler(degrees.x, degrees.y, degrees.z); }

Vector3 eulerAngles(const Quaternion& rotation) {
    Quaternion q = glm::normalize(rotation);
    // Entries of the rotation matrix Ry * Rx * Rz, row then column:
    // m12 = -sin(pitch); m02, m22 = cos(pitch) * (sin, cos)(yaw).
    float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    float cosPitch = sqrt(m02 * m02 + m22 * m22);
    // atan2 keeps full precision near the poles, where asin(-m12) does not.
    float pitch = atan2(-m12, cosPitch);

    if (cosPitch < cPoleCosine) {
        // With roll taken as 0, m00 = cos(yaw) and m20 = -sin(yaw).
        float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        float yaw = atan2(-m20, m00);
        return Vector3(wrapDegrees(pitch * cRad2Deg), wrapDegrees(yaw * cRad2Deg), 0.0f);
    }

    float yaw = atan2(m02, m22);
    // Roll is read from what is left once yaw and pitch are undone, so any
    // rounding in the yaw near a pole ends up in the roll and the three
    // angles still compose back to this rotation.
    Quaternion yawPitch = glm::angleAxis(yaw, cVector3Up) * glm::angleAxis(pitch, cVector3Right);
    Quaternion rollOnly = glm::conjugate(yawPitch) * q;
    float roll = 2.0f * atan2(rollOnly.z, rollOnly.w);
    return Vector3(wrapDegrees(pitch * cRad2Deg), wrapDegrees(yaw * cRad2Deg), wrapDegrees(roll * cRad2Deg));
}

Quaternion fromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = normalize(from);
    Vector3 b = normalize(to);
    if (a == Vector3(0.0f) || b == Vector3(0.0f)) return identityRotation();
    float cosine = dot(a, b);
    if (cosine < -0.999999f) {
        // Opposite: any axis across a does; prefer turning about up.
        Vector3 axis = cross(a, cVector3Right);
        if (lengthSquared(axis) < 1e-6f) axis = cross(a, cVector3Up);
        return angleAxis(180.0f, axis);
    }
    Vector3 axis = cross(a, b);
    return glm::normalize(Quaternion(1.0f + cosine, axis.x, axis.y, axis.z));
}

Quaternion lookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = normalize(forward);
    if (f == Vector3(0.0f)) return identityRotation();
    Vector3 right = normalize(cross(up, f));
    if (right == Vector3(0.0f)) return fromToRotation(cVector3Forward, f);
    Vector3 trueUp = cross(f, right);
    glm::mat3 basis(right, trueUp, f);
    return glm::normalize(glm::quat_cast(basis));
}

Quaternion slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, clamp01(t)));
}

Quaternion inverse(const Quaternion& rotation) { return glm::inverse(rotation); }

Vector3 rotate(const Quaternion& rotation, const Vector3& v) { return rotation * v; }

float angleBetween(const Quaternion& a, const Quaternion& b) {
    float cosine = abs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return 2.0f * acos(clamp(cosine, 0.0f, 1.0f)) * cRad2Deg;
}

Quaternion yawRotation(const Quaternion& rotation) { return angleAxis(eulerAngles(rotation).y, cVector3Up); }

Matrix4x4 trs(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 translation = glm::translate(Matrix4x4(1.0f), position);
    return glm::scale(translation * glm::mat4_cast(rotation), scale);
}

}  // namespace engine
