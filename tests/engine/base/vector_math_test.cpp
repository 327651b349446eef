/*
 * Pins the vector helpers with small whole-number inputs, so that most results can be compared
 * exactly. Much of it concerns degenerate input, such as zero vectors, zero normals and equal
 * points, where a plain division by length would give NaN.
 */
#include "engine/base/vector_math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(VectorMath, ZeroAndTinyVectorsNormalizeToZero) {
    EXPECT_EQ(normalize(Vector3(0.0f)), Vector3(0.0f));
    EXPECT_EQ(normalize(Vector2(0.0f)), Vector2(0.0f));
    // This vector has a direction, but it is too short to normalize reliably and is treated as
    // zero.
    EXPECT_EQ(normalize(Vector3(1e-6f, 0.0f, 0.0f)), Vector3(0.0f));
    EXPECT_EQ(normalize(Vector3(0.0f, -4.0f, 0.0f)), Vector3(0.0f, -1.0f, 0.0f));
    EXPECT_FLOAT_EQ(length(normalize(Vector3(3.0f, -4.0f, 12.0f))), 1.0f);
    EXPECT_EQ(normalize(Vector2(3.0f, 4.0f)), Vector2(0.6f, 0.8f));
}

TEST(VectorMath, ProductsAndLengths) {
    EXPECT_EQ(dot(Vector3(1, 2, 3), Vector3(4, -5, 6)), 12.0f);
    EXPECT_EQ(cross(cVector3Right, cVector3Up), cVector3Forward);  // right-handed
    EXPECT_EQ(length(Vector2(3, 4)), 5.0f);
    EXPECT_EQ(lengthSquared(Vector3(1, 2, 2)), 9.0f);
    EXPECT_EQ(distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);
    EXPECT_EQ(scale(Vector3(1, 2, 3), Vector3(2, 0, -1)), Vector3(2, 0, -3));
}

TEST(VectorMath, LerpClampsAndUnclampedDoesNot) {
    Vector3 a(0, 0, 0), b(2, 4, -2);
    EXPECT_EQ(lerp(a, b, 0.5f), Vector3(1, 2, -1));
    EXPECT_EQ(lerp(a, b, 1.5f), b);
    EXPECT_EQ(lerp(a, b, -0.5f), a);
    EXPECT_EQ(lerpUnclamped(a, b, 1.5f), Vector3(3, 6, -3));
    EXPECT_EQ(lerp(Vector2(0, 0), Vector2(1, 1), 2.0f), Vector2(1, 1));
    EXPECT_EQ(lerp(Vector4(0), Vector4(4), 0.25f), Vector4(1));
}

TEST(VectorMath, ReflectAndProjectOnPlane) {
    // The dot product with the normal is -1, so twice the normal is added and y turns from -1 to
    // 1.
    EXPECT_EQ(reflect(Vector3(1, -1, 0), cVector3Up), Vector3(1, 1, 0));
    EXPECT_EQ(reflect(Vector2(-2, 3), Vector2(1, 0)), Vector2(2, 3));
    EXPECT_EQ(projectOnPlane(Vector3(3, 5, -1), Vector3(0, 2, 0)), Vector3(3, 0, -1));  // normal need not be unit
    // A zero normal defines no plane, so the vector is returned as it was.
    EXPECT_EQ(projectOnPlane(Vector3(3, 5, -1), Vector3(0)), Vector3(3, 5, -1));
}

TEST(VectorMath, ClampsAreComponentWiseOrByLength) {
    EXPECT_EQ(clamp(Vector3(-1, 5, 0.5f), Vector3(0), Vector3(1, 2, 3)), Vector3(0, 2, 0.5f));
    EXPECT_EQ(clamp01(Vector2(-3, 0.25f)), Vector2(0, 0.25f));
    // The length is 5 and the limit 2.5, so each component is halved. The shorter vector below is
    // left alone and not stretched to the limit.
    EXPECT_EQ(clampLength(Vector3(0, 3, 4), 2.5f), Vector3(0, 1.5f, 2));
    EXPECT_EQ(clampLength(Vector2(0.1f, 0), 1.0f), Vector2(0.1f, 0));
}

TEST(VectorMath, MoveTowardsNeverOvershoots) {
    EXPECT_EQ(moveTowards(Vector3(0), Vector3(0, 0, 10), 4.0f), Vector3(0, 0, 4));
    // The distance is 5 and the step 6, so the move ends on the target.
    EXPECT_EQ(moveTowards(Vector3(0), Vector3(3, 4, 0), 6.0f), Vector3(3, 4, 0));
    // Start and target are equal, so there is no direction to divide out and the point must come
    // back unchanged.
    EXPECT_EQ(moveTowards(Vector3(1), Vector3(1), 1.0f), Vector3(1));
    EXPECT_EQ(moveTowards(Vector2(0), Vector2(-10, 0), 1.0f), Vector2(-1, 0));
}

TEST(VectorMath, AngleBetweenIsUnsignedDegrees) {
    EXPECT_FLOAT_EQ(angleBetween(cVector3Right, cVector3Forward), 90.0f);
    EXPECT_FLOAT_EQ(angleBetween(Vector3(1, 0, 0), Vector3(-3, 0, 0)), 180.0f);
    // The arc cosine is very steep near 1: an error of 1e-7 in the cosine already gives about 0.03
    // degrees, hence the wide tolerance.
    EXPECT_NEAR(angleBetween(Vector3(1, 1, 0), Vector3(2, 2, 0)), 0.0f, 0.05f);
    EXPECT_EQ(angleBetween(Vector3(0), cVector3Up), 0.0f);
}

}  // namespace
}  // namespace engine
