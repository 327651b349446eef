/*
 * Tests the Camera component as part of a scene, where its pose comes from the object's transform
 * and its aspect from the input's screen size. Points are projected to the screen and rays cast
 * back, the main camera is picked by tag, active state and enabled state, and the field of view is
 * read from scene data. The setter and the loader treat a bad field of view differently: one
 * clamps or ignores it with a warning, the other fails the load.
 */
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "tests/engine/render/render_scene_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

void expectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraComponentTest : public testing::RenderSceneTest {
protected:
    Camera& cameraAt(Vector3 position, Vector3 eulerDegrees, const char* name = "Cam") {
        SceneObject& object = scenes.createObject(name);
        // The pose is set on the transform and not on the camera, so the tests also cover the
        // camera following its object.
        object.transform().setPositionAndRotation(position, euler(eulerDegrees));
        return object.addComponent<Camera>();
    }
};

// A point straight ahead lands on the screen centre with its distance as z,
// and the ray back through the centre pixel hits a plane across the view.
TEST_F(CameraComponentTest, CentreOfTheScreenAndBack) {
    struct Case {
        const char* what;
        Vector3 position;
        Vector3 eulerDegrees;
        Vector3 planePoint;  // a plane across the line of sight
        Vector3 planeNormal;
    };
    const Case cases[] = {
        {"level, along +z", {0, 1, -10}, {0, 0, 0}, {0, 0, 5}, {0, 0, -1}},
        {"pitched 30 down onto the ground", {0, 10, 0}, {30, 0, 0}, {0, 0, 0}, {0, 1, 0}},
        {"yawed 90 and rolled", {2, 3, 4}, {0, 90, 45}, {12, 0, 0}, {-1, 0, 0}},
    };
    // Half of a 1080x1920 screen, which these cases rely on being the size in force.
    const Vector3 centre{540.0f, 960.0f, 0.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera& camera = cameraAt(c.position, c.eulerDegrees);
        const Vector3 ahead = c.position + camera.transform().forward() * 15.0f;
        expectNear(camera.worldToScreenPoint(ahead), {centre.x, centre.y, 15.0f}, 1e-3f);

        const Camera::Ray ray = camera.screenPointToRay(centre);
        // Rays start on the near plane, 0.3 in front of the camera, and not at the camera itself.
        expectNear(ray.origin, c.position + camera.transform().forward() * 0.3f, 1e-5f);
        // Distance along the ray to the plane, from the usual ratio of dot products. In the level
        // case the ray starts at z = -9.7 and the plane is at z = 5, so it is 14.7.
        const float along =
            glm::dot(c.planePoint - ray.origin, c.planeNormal) / glm::dot(ray.direction, c.planeNormal);
        // A negative distance would mean the plane was met behind the ray's start, and the checks
        // on the hit would then prove nothing about what the camera sees.
        ASSERT_GT(along, 0.0f);
        const Vector3 hit = ray.origin + ray.direction * along;
        EXPECT_NEAR(glm::dot(hit - c.planePoint, c.planeNormal), 0.0f, 1e-4f);
        // The hit is the point straight ahead: it projects back onto the centre.
        expectNear(camera.worldToScreenPoint(hit), {centre.x, centre.y, along + 0.3f}, 1e-2f);
    }
}

TEST_F(CameraComponentTest, AspectFollowsTheScreenAndFieldOfViewScalesTheView) {
    // Set before the camera is made, and the aspect must be that of this size.
    Input::setScreenSize(640, 1136);
    Camera& camera = cameraAt({0, 0, 0}, {0, 0, 0});
    EXPECT_FLOAT_EQ(camera.aspect(), 640.0f / 1136.0f);
    EXPECT_EQ(camera.nearClipPlane(), 0.3f);
    EXPECT_EQ(camera.fieldOfView(), 60.0f);

    // The top edge of the view is at tan(fov/2) per unit of depth.
    camera.setFieldOfView(35.0f);
    // Half of 35 degrees at depth 10 gives a height of about 3.15, which must land on the top
    // edge, y = 1136.
    const float top = std::tan(glm::radians(17.5f)) * 10.0f;
    expectNear(camera.worldToScreenPoint({0, top, 10}), {320.0f, 1136.0f, 10.0f}, 1e-2f);

    LogCapture log;
    // Out of range clamps to the lower limit of 1, while NaN has no nearest limit and leaves the
    // value alone. Each logs one warning.
    camera.setFieldOfView(-5.0f);
    EXPECT_EQ(camera.fieldOfView(), 1.0f);
    camera.setFieldOfView(NAN);
    EXPECT_EQ(camera.fieldOfView(), 1.0f);
    EXPECT_EQ(log.count(LogLevel::Warning), 2);
}

TEST_F(CameraComponentTest, MainIsTheEnabledCameraOnTheFirstActiveMainCameraObject) {
    EXPECT_EQ(Camera::main(scenes), nullptr);
    // Hidden is created first and carries the tag, so only its inactive state lets the search go
    // on to Rig.
    Camera& hidden = cameraAt({0, 0, 0}, {0, 0, 0}, "Hidden");
    hidden.sceneObject().setTag("MainCamera");
    hidden.sceneObject().setActive(false);
    SceneObject& rig = scenes.createObject("Rig");
    rig.setTag("MainCamera");
    Camera& off = rig.addComponent<Camera>();
    Camera& on = rig.addComponent<Camera>();
    off.setEnabled(false);
    // Both cameras sit on the tagged object, so the disabled one has to be skipped in favour of
    // its sibling.
    EXPECT_EQ(Camera::main(scenes), &on);
    on.setEnabled(false);
    EXPECT_EQ(Camera::main(scenes), nullptr);
    // Both cameras on Rig are off by now, which leaves Hidden as the one candidate.
    hidden.sceneObject().setActive(true);
    EXPECT_EQ(Camera::main(scenes), &hidden);
}

TEST_F(CameraComponentTest, FieldOfViewComesFromSceneDataWithinRange) {
    ASSERT_TRUE(
        loadObjects("good", R"({"name": "Cam", "components": [{"type": "Camera", "fields": {"fieldOfView": 35}}]})"));
    EXPECT_EQ(scenes.findObject("Cam")->getComponent<Camera>()->fieldOfView(), 35.0f);

    std::string error;
    // Scene data is not clamped as the setter does it: the load fails, and the message names the
    // scene, object, field, allowed range and offending value.
    EXPECT_FALSE(loadObjects(
        "bad", R"({"name": "Bad", "components": [{"type": "Camera", "fields": {"fieldOfView": -35}}]})", &error));
    EXPECT_EQ(error, "scenes/bad.json: object 'Bad', field 'Camera.fieldOfView': must be within 1..179, not -35");
}

}  // namespace
}  // namespace engine
