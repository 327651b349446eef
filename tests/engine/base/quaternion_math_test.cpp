/*
 * Checks the rotation helpers mainly by what they do to vectors, since one rotation can be written
 * as two quaternions and as several sets of angles. Angles are in degrees and ordered pitch about
 * x, yaw about y, roll about z. Tests build a rotation, turn probe vectors or read the angles
 * back, and compare within a tolerance. Exact comparison is kept for results that must be the
 * identity or a plain zero.
 */
#include "engine/base/quaternion_math.h"

#include "engine/base/scalar_math.h"
#include "engine/base/vector_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

void expectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation, whichever of the two quaternions stands for it.
void expectSameRotation(const Quaternion& actual, const Quaternion& expected, float degrees = 0.01f) {
    // The angle test alone depends on angleBetween being right, so the three axes are turned as
    // well. An error of d degrees moves a unit vector by at most d in radians; the bound is twice
    // that to leave room for rounding, about 0.00035 for the default 0.01.
    EXPECT_LT(angleBetween(actual, expected), degrees);
    for (const Vector3& probe : {cVector3Right, cVector3Up, cVector3Forward})
        expectNear(rotate(actual, probe), rotate(expected, probe), degrees * cDeg2Rad * 2.0f);
}

bool hasNaN(const Quaternion& q) {
    return std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z) || std::isnan(q.w);
}

TEST(QuaternionEuler, AppliesRollThenPitchThenYaw) {
    // Pitch 20 turns (0, 5, 10) into y = 4.698 - 3.420 = 1.278 and z = 1.710 + 9.397 = 11.107. Yaw
    // 135 then spreads z over x and z as 7.854 and -7.854.
    expectNear(rotate(euler(20.0f, 135.0f, 0.0f), Vector3(0.0f, 5.0f, 10.0f)), Vector3(7.854f, 1.278f, -7.854f), 1e-3f);

    struct Case {
        Vector3 angles;
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {{30.0f, 0.0f, 0.0f}, {0, 0, 1}, {0.0f, -0.5f, 0.8660254f}},  // positive pitch looks down
        {{0.0f, 30.0f, 0.0f}, {0, 0, 1}, {0.5f, 0.0f, 0.8660254f}},
        {{0.0f, 0.0f, 90.0f}, {1, 0, 0}, {0.0f, 1.0f, 0.0f}},
        // Roll first: x goes to y, pitch 90 takes y to z, yaw 90 takes z to x.
        {{90.0f, 90.0f, 90.0f}, {1, 0, 0}, {1.0f, 0.0f, 0.0f}},
        // Pitch before yaw: the pitched-down forward is then swung right.
        {{90.0f, 90.0f, 0.0f}, {0, 0, 1}, {0.0f, -1.0f, 0.0f}},
        {{0.0f, 90.0f, 90.0f}, {0, 1, 0}, {0.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angles.x << ", " << c.angles.y << ", " << c.angles.z);
        expectNear(rotate(euler(c.angles), c.input), c.expected, 1e-5f);
    }
}

TEST(QuaternionEuler, ReadsBackTheAnglesItWasBuiltFrom) {
    // These pitches all lie within 90 degrees of level, 352 being -8, so one set of angles fits
    // and it can be compared directly.
    const float pitches[] = {0.0f, 8.0f, -8.0f, 45.0f, -60.0f, 89.0f, -89.0f, 352.0f};
    const float yaws[] = {0.0f, 1.0f, 90.0f, 135.0f, 180.0f, 270.0f, 359.5f, -45.0f};
    const float rolls[] = {0.0f, 10.0f, 179.0f, 200.0f, -30.0f};
    for (float pitch : pitches)
        for (float yaw : yaws)
            for (float roll : rolls) {
                SCOPED_TRACE(testing::Message() << pitch << ", " << yaw << ", " << roll);
                Vector3 back = eulerAngles(euler(pitch, yaw, roll));
                for (float component : {back.x, back.y, back.z}) {
                    EXPECT_GE(component, 0.0f);
                    EXPECT_LT(component, 360.0f);
                }
                // The difference is taken around the circle, because -45 reads back as 315 and a
                // yaw of 0 may read just below 360.
                EXPECT_NEAR(deltaAngle(back.x, pitch), 0.0f, 2e-3f);
                EXPECT_NEAR(deltaAngle(back.y, yaw), 0.0f, 2e-3f);
                EXPECT_NEAR(deltaAngle(back.z, roll), 0.0f, 2e-3f);
            }
}

TEST(QuaternionEuler, UpwardTiltReadsBelow360) {
    Vector3 back = eulerAngles(euler(-8.0f, 0.0f, 0.0f));
    EXPECT_NEAR(back.x, 352.0f, 1e-3f);
    // Exact zero matters here: a tiny negative yaw would wrap round to nearly 360.
    EXPECT_EQ(back.y, 0.0f);
    EXPECT_EQ(back.z, 0.0f);
    EXPECT_EQ(eulerAngles(identityRotation()), Vector3(0.0f));
}

TEST(QuaternionEuler, PitchBeyondNinetyReadsAsTheSameRotation) {
    Quaternion q = euler(120.0f, 10.0f, 20.0f);
    Vector3 back = eulerAngles(q);
    // Pitch 120 has the same sine as 60, and the reading keeps pitch within 90 degrees of level.
    // Yaw and roll make up for it by half a turn each, giving 60, 190, 200.
    EXPECT_NEAR(back.x, 60.0f, 1e-3f);
    expectSameRotation(euler(back), q);
}

// Close to straight up or down, yaw and roll turn about almost the same axis and can't be told
// apart reliably, so the rotation is compared and not the angles.
TEST(QuaternionEuler, NearAndAtThePolesComposesBackToTheSameRotation) {
    const float pitches[] = {90.0f, -90.0f, 89.999f, -89.999f, 89.9999f, 90.0001f, 89.99f, 270.0f};
    const float yaws[] = {0.0f, 30.0f, 181.0f, 300.0f};
    const float rolls[] = {0.0f, 40.0f, 250.0f};
    for (float pitch : pitches)
        for (float yaw : yaws)
            for (float roll : rolls) {
                SCOPED_TRACE(testing::Message() << pitch << ", " << yaw << ", " << roll);
                Quaternion q = euler(pitch, yaw, roll);
                expectSameRotation(euler(eulerAngles(q)), q);
            }
}

TEST(QuaternionEuler, AtAPoleTheRollFoldsIntoTheYaw) {
    struct Case {
        Vector3 angles;
        Vector3 expected;
    };
    // In the first case 30 - 40 = -10 reads as 350, and in the second 30 + 40 = 70. The roll is
    // then reported as exactly 0.
    const Case cases[] = {
        {{90.0f, 30.0f, 40.0f}, {90.0f, 350.0f, 0.0f}},   // looking down: yaw - roll
        {{-90.0f, 30.0f, 40.0f}, {270.0f, 70.0f, 0.0f}},  // looking up: yaw + roll
        {{90.0f, 30.0f, 0.0f}, {90.0f, 30.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angles.x << ", " << c.angles.y << ", " << c.angles.z);
        Vector3 back = eulerAngles(euler(c.angles));
        EXPECT_NEAR(deltaAngle(back.x, c.expected.x), 0.0f, 1e-3f);
        EXPECT_NEAR(deltaAngle(back.y, c.expected.y), 0.0f, 1e-3f);
        EXPECT_EQ(back.z, 0.0f);
    }
}

TEST(QuaternionAngleAxis, ZeroAxisGivesIdentityAndAxisNeedNotBeUnit) {
    // A zero axis has no direction to normalize, so the angle is ignored.
    EXPECT_EQ(angleAxis(45.0f, Vector3(0.0f)), identityRotation());
    expectSameRotation(angleAxis(90.0f, Vector3(0.0f, 7.0f, 0.0f)), euler(0.0f, 90.0f, 0.0f));
}

TEST(QuaternionLookRotation, TurnsForwardOntoTheDirectionWithUpKeptUp) {
    // The directions are not all of unit length, and none is vertical, because a vertical one has
    // no horizontal right vector to derive from up.
    const Vector3 directions[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {3, -2, 1}, {-1, 4, -2}};
    for (const Vector3& direction : directions) {
        SCOPED_TRACE(testing::Message() << direction.x << ", " << direction.y << ", " << direction.z);
        Quaternion q = lookRotation(direction);
        expectNear(rotate(q, cVector3Forward), normalize(direction), 1e-5f);
        // The view's right stays level and its up leans towards world up.
        EXPECT_NEAR(rotate(q, cVector3Right).y, 0.0f, 1e-5f);
        EXPECT_GT(rotate(q, cVector3Up).y, 0.0f);
    }
    expectSameRotation(lookRotation(Vector3(0.0f, -1.0f, 1.0f)), euler(45.0f, 0.0f, 0.0f));
}

TEST(QuaternionLookRotation, DegenerateInputsGiveUsableRotations) {
    EXPECT_EQ(lookRotation(Vector3(0.0f)), identityRotation());
    // A direction this short counts as zero, although its direction could still be computed.
    EXPECT_EQ(lookRotation(Vector3(1e-7f, 0.0f, 0.0f)), identityRotation());

    struct Case {
        Vector3 forward;
        Vector3 up;
    };
    // Up is parallel to forward, opposite to it or zero, so their cross product vanishes and
    // normalizing it would give NaN. The forward direction must still be met exactly; the heading
    // around it is left open.
    const Case parallel[] = {
        {{0, 1, 0}, {0, 1, 0}}, {{0, -3, 0}, {0, 1, 0}}, {{1, 0, 0}, {2, 0, 0}}, {{0, 0, -1}, {0, 0, 1}}, {{0, 0, 1}, {0, 0, 0}},
    };
    for (const Case& c : parallel) {
        SCOPED_TRACE(testing::Message() << c.forward.x << ", " << c.forward.y << ", " << c.forward.z);
        Quaternion q = lookRotation(c.forward, c.up);
        EXPECT_FALSE(hasNaN(q));
        expectNear(rotate(q, cVector3Forward), normalize(c.forward), 1e-5f);
    }
    // Straight up and down keep the default heading: pure pitch.
    expectSameRotation(lookRotation(cVector3Up), euler(-90.0f, 0.0f, 0.0f));
    expectSameRotation(lookRotation(-cVector3Up), euler(90.0f, 0.0f, 0.0f));
}

TEST(QuaternionFromTo, HandlesOppositeAndZeroDirections) {
    // The two vectors differ in length, so this also shows that only their directions count.
    expectNear(rotate(fromToRotation(Vector3(1, 2, 3), Vector3(-2, 0, 1)), normalize(Vector3(1, 2, 3))),
               normalize(Vector3(-2, 0, 1)), 1e-5f);
    // Opposite vectors have a zero cross product and thus no axis of their own. For forward the
    // half turn is pinned to the vertical axis, while for right just the end point is checked.
    expectSameRotation(fromToRotation(cVector3Forward, -cVector3Forward), euler(0.0f, 180.0f, 0.0f));
    expectNear(rotate(fromToRotation(cVector3Right, -cVector3Right), cVector3Right), -cVector3Right, 1e-5f);
    EXPECT_EQ(fromToRotation(Vector3(0.0f), cVector3Up), identityRotation());
}

TEST(QuaternionSlerp, ClampsTAndTakesTheShortWay) {
    Quaternion a = euler(0.0f, 10.0f, 0.0f);
    Quaternion b = euler(0.0f, 350.0f, 0.0f);
    // From 10 to 350 the short way is 20 degrees through 0, so the middle is the identity. The
    // long way would give 180.
    expectSameRotation(slerp(a, b, 0.5f), identityRotation());
    expectSameRotation(slerp(a, b, -1.0f), a);
    expectSameRotation(slerp(a, b, 2.0f), b);
    // The same rotation written as its negative still goes the short way.
    expectSameRotation(slerp(a, -b, 0.5f), identityRotation());
}

TEST(QuaternionYawRotation, KeepsOnlyTheHeading) {
    struct Case {
        Vector3 angles;
        float yaw;
    };
    const Case cases[] = {
        {{30.0f, 50.0f, 20.0f}, 50.0f},
        {{-80.0f, 200.0f, 0.0f}, 200.0f},
        {{90.0f, 120.0f, 0.0f}, 120.0f},  // straight down still has a heading
        {{0.0f, -30.0f, 45.0f}, 330.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angles.x << ", " << c.angles.y << ", " << c.angles.z);
        // Pitch and roll are removed, not just zeroed in one reading of the angles. Looking
        // straight down, forward has no horizontal part, so the heading has to come from elsewhere
        // in the rotation.
        expectSameRotation(yawRotation(euler(c.angles)), euler(0.0f, c.yaw, 0.0f));
    }
}

TEST(QuaternionTrs, AppliesScaleThenRotationThenTranslation) {
    // The point (0, 0, 1) is scaled to (0, 0, 2), turned by yaw 90 to (2, 0, 0) and moved to (3,
    // 2, 3). Moving before turning would give a different point.
    Matrix4x4 m = trs(Vector3(1, 2, 3), euler(0.0f, 90.0f, 0.0f), Vector3(2, 2, 2));
    // The fourth component of 1 marks a position; with 0 the translation would drop out.
    Vector4 point = m * Vector4(0, 0, 1, 1);
    expectNear(Vector3(point), Vector3(3, 2, 3), 1e-5f);
}

}  // namespace
}  // namespace engine
