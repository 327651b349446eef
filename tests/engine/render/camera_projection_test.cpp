/*
 * Tests the projection maths by itself, with pose, screen size, field of view and clip planes set
 * by hand. World points go to screen or viewport points with depth along the view as z, and screen
 * points go back to rays or world points, so each direction can check the other. Screen
 * coordinates start at the lower left and the camera looks along +z when it has no rotation.
 * Settings that make no sense are clamped or refused with a warning, which leaves the projection
 * usable.
 */
#include "engine/render/camera_projection.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// Tolerance for projected points, a thousandth of a pixel.
constexpr float cPixel = 1e-3f;

void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Positive angles pitch the view down, and those of aroundY turn it right: 90 degrees carries +z
// onto +x.
glm::quat aroundX(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)); }
glm::quat aroundY(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

TEST(CameraProjection, DefaultsAreThoseOfAFreshCamera) {
    CameraProjection camera;
    EXPECT_EQ(camera.fieldOfView(), 60.0f);
    EXPECT_EQ(camera.nearClip(), 0.3f);
    EXPECT_EQ(camera.farClip(), 1000.0f);
    camera.setScreenSize(1080.0f, 1920.0f);
    EXPECT_FLOAT_EQ(camera.aspect(), 1080.0f / 1920.0f);
    expectNear(camera.forward(), {0, 0, 1}, 1e-6f);
}

TEST(CameraProjection, WorldToScreenPointCases) {
    struct Case {
        const char* what;
        glm::vec3 cameraAt;
        glm::quat rotation;
        glm::vec3 world;
        glm::vec3 screen;
    };
    const glm::quat none = glm::identity<glm::quat>();
    // 1000 x 500 px at a vertical field of view of 90: the screen's edges lie
    // at x = +-2z and y = +-z in view space.
    const Case cases[] = {
        {"straight ahead", {0, 0, 0}, none, {0, 0, 10}, {500, 250, 10}},
        {"upper right corner", {0, 0, 0}, none, {20, 10, 10}, {1000, 500, 10}},
        {"lower left corner", {0, 0, 0}, none, {-20, -10, 10}, {0, 0, 10}},
        {"upper left corner", {0, 0, 0}, none, {-4, 2, 2}, {0, 500, 2}},
        {"halfway right", {0, 0, 0}, none, {10, 0, 10}, {750, 250, 10}},
        {"behind: negative depth, mirrored", {0, 0, 0}, none, {4, 0, -4}, {250, 250, -4}},
        {"in the camera's plane", {0, 0, 0}, none, {3, 1, 0}, {500, 250, 0}},
        {"turned right, moved", {1, 2, 3}, aroundY(90), {11, 2, 3}, {500, 250, 10}},
        {"turned right, point to its left", {1, 2, 3}, aroundY(90), {11, 2, 13}, {250, 250, 10}},
        {"pitched down", {0, 10, 0}, aroundX(90), {0, 0, 0}, {500, 250, 10}},
        {"pitched down, point ahead is up", {0, 10, 0}, aroundX(90), {0, 0, 5}, {500, 375, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CameraProjection camera;
        camera.setScreenSize(1000.0f, 500.0f);
        camera.setFieldOfView(90.0f);
        // Screen size, field of view and pose all feed the projection, so every case sets them on
        // a fresh camera.
        camera.setPose(c.cameraAt, c.rotation);
        // Halfway right is x / (2z) = 10 / 20 of the half width, so 500 + 250 = 750. Behind the
        // camera the divisor is negative, 4 / -8, which mirrors the point to 250. At depth 0 there
        // is nothing to divide by, and the centre is returned.
        expectNear(camera.worldToScreenPoint(c.world), c.screen, cPixel);
        // The viewport point is the screen point scaled to 0..1 on x and y, with the depth left in
        // world units.
        expectNear(camera.worldToViewportPoint(c.world), c.screen / glm::vec3(1000, 500, 1), 1e-6f);
    }
}

TEST(CameraProjection, ScreenToRayToPointAtDepthRoundTrips) {
    CameraProjection camera;
    camera.setScreenSize(1080.0f, 1920.0f);
    camera.setFieldOfView(35.0f);
    // Yaw, then pitch, then roll, so that no axis of the view lines up with a world axis and a
    // swapped or dropped term shows.
    camera.setPose({3, 12, -20}, aroundY(30) * aroundX(25) * glm::angleAxis(glm::radians(10.0f), glm::vec3(0, 0, 1)));
    const glm::vec3 forward = camera.forward();

    for (glm::vec2 pixel : {glm::vec2(540, 960), glm::vec2(0, 0), glm::vec2(1080, 1920), glm::vec2(100, 1700)}) {
        for (float depth : {0.3f, 5.0f, 250.0f}) {
            SCOPED_TRACE(testing::Message() << pixel.x << "," << pixel.y << " at " << depth);
            CameraProjection::Ray ray = camera.screenPointToRay({pixel, 0.0f});
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-6f);
            // Measured along forward, the origin lies at the near distance for corner pixels too:
            // the rays start on a plane, not on a sphere.
            EXPECT_NEAR(glm::dot(ray.origin - camera.position(), forward), camera.nearClip(), 1e-5f);

            // Depth is counted along forward, so a slanted ray must travel further by one over the
            // cosine of its angle. At depth 0.3 the distance is 0 and the point is the ray's
            // origin.
            const float along = (depth - camera.nearClip()) / glm::dot(ray.direction, forward);
            const glm::vec3 point = ray.origin + ray.direction * along;
            // float32 with the camera 20 units out: a hundredth of a pixel.
            expectNear(camera.worldToScreenPoint(point), {pixel, depth}, 0.01f);
            // The allowed error grows with the size of the numbers: about 0.00025 at depth 0.3 and
            // 0.00275 at 250.
            expectNear(camera.screenToWorldPoint({pixel, depth}), point, 1e-5f * (depth + 25.0f));
        }
    }
}

TEST(CameraProjection, RayThroughTheCentreRunsAlongForward) {
    CameraProjection camera;
    camera.setPose({0, 5, 0}, aroundX(20));
    // Viewport (0.5, 0.5) is the centre for any screen size, so none is set here.
    CameraProjection::Ray ray = camera.viewportPointToRay({0.5f, 0.5f, 0.0f});
    expectNear(ray.direction, camera.forward(), 1e-6f);
    expectNear(ray.origin, camera.position() + camera.forward() * 0.3f, 1e-6f);
}

TEST(CameraProjection, FieldOfViewChangesHowFarOffCentreAPointLands) {
    CameraProjection camera;
    camera.setScreenSize(1000.0f, 500.0f);
    camera.setFieldOfView(90.0f);
    // At 90 degrees the view reaches as high as it is deep, so y = 10 at z = 10 is the top edge.
    // At 60 degrees the same point lands at about 683.
    EXPECT_NEAR(camera.worldToScreenPoint({0, 10, 10}).y, 500.0f, cPixel);
    camera.setFieldOfView(60.0f);
    EXPECT_EQ(camera.fieldOfView(), 60.0f);
    // tan 30 = 1 / sqrt 3: the same point now lies above the top edge.
    EXPECT_NEAR(camera.worldToScreenPoint({0, 10, 10}).y, (std::sqrt(3.0f) + 1.0f) * 0.5f * 500.0f, cPixel);
    EXPECT_NEAR(camera.worldToScreenPoint({0, 0, 10}).y, 250.0f, cPixel);
}

TEST(CameraProjection, BadSettingsAreClampedOrRefused) {
    CameraProjection camera;
    camera.setScreenSize(800.0f, 400.0f);
    LogCapture log;
    camera.setFieldOfView(200.0f);
    EXPECT_EQ(camera.fieldOfView(), 179.0f);
    camera.setFieldOfView(0.0f);
    EXPECT_EQ(camera.fieldOfView(), 1.0f);
    camera.setFieldOfView(std::nanf(""));
    EXPECT_EQ(camera.fieldOfView(), 1.0f);
    camera.setScreenSize(0.0f, 100.0f);
    // The refused size leaves 800 / 400 in place, not a mix of old and new sides.
    EXPECT_EQ(camera.aspect(), 2.0f);
    // Near beyond far and a near of zero are both refused. A perspective view cannot start at zero
    // depth.
    camera.setClipPlanes(5.0f, 1.0f);
    camera.setClipPlanes(0.0f, 10.0f);
    EXPECT_EQ(camera.nearClip(), 0.3f);
    // A quaternion of all zeros describes no rotation, so the whole pose is refused, its valid
    // position included.
    camera.setPose({1, 1, 1}, glm::quat(0, 0, 0, 0));
    camera.setPose({std::nanf(""), 0, 0}, glm::identity<glm::quat>());
    EXPECT_EQ(camera.position(), glm::vec3(0.0f));
    // Three for the field of view, one for the screen size, two for the clip planes and two for
    // the poses.
    EXPECT_EQ(log.count(LogLevel::Warning), 8);

    camera.setPose({0, 0, 0}, glm::quat(2, 0, 0, 0));  // not unit: normalised
    EXPECT_NEAR(glm::length(camera.rotation()), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
