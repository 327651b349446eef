/*
 * Steps a camera that follows a target and checks its position, its easing and its orbit, with
 * wheel and pointer fed in through a fake input source. The camera has a fixed view, set by height
 * and distance, to which zooming can be added, and an orbit driven by pointer movement. Its angles
 * and velocities carry over from frame to frame, so the tests compare one step with the one
 * before. The fixture creates the camera inactive, sets it up and only then activates it.
 */
#include "ball/follow_tracking_camera.h"

#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/vector_math.h"
#include "engine/input/input.h"
#include "engine/input/input_frame.h"
#include "engine/input/input_source.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tw {
namespace {

// The wheel and pointer axes, as set for the next frames.
class Axes : public engine::InputSource {
public:
    // A value stays in force for every frame until a test changes it, so a single nudge means
    // setting it, stepping once and setting it back to 0.
    float wheel = 0.0f, x = 0.0f, y = 0.0f;
    void produceFrame(std::int64_t, engine::InputFrame& out) override {
        out.setAxis("Mouse ScrollWheel", wheel);
        out.setAxis("Mouse X", x);
        out.setAxis("Mouse Y", y);
    }
};

class FollowTrackingCameraTest : public ::testing::Test {
protected:
    FollowTrackingCameraTest() { engine::Input::setSource(&axes); }
    // The global input source points at the axes member, so it is cleared here, before the members
    // are destroyed.
    ~FollowTrackingCameraTest() override { engine::Input::setSource(nullptr); }

    // A camera around a target at (1, 2, 3), its settings in before it starts.
    FollowTrackingCamera& camera(bool withTarget, engine::Quaternion tilt = engine::identityRotation()) {
        engine::SceneObject& target = engine.scenes().createObject("Target");
        target.transform().setPosition(cTarget);
        engine::SceneObject& object = engine.scenes().createObject("Camera");
        // Inactive while tilt and target are set, so that the component does not start with half
        // its settings.
        object.setActive(false);
        object.transform().setRotation(tilt);
        FollowTrackingCamera& cam = object.addComponent<FollowTrackingCamera>();
        // Without this the target object still exists in the scene, but the camera has no link to
        // it.
        if (withTarget) cam.target = engine::Ref<engine::SceneObject>(&target);
        object.setActive(true);
        return cam;
    }

    static constexpr engine::Vector3 cTarget{1.0f, 2.0f, 3.0f};
    Axes axes;
    void steps(int frames) {
        for (int i = 0; i < frames; ++i) engine.step();
    }

    engine::LogCapture log;
    engine::Engine engine;
};

TEST(FollowTrackingCameraAngles, ClampAngleAddsOrRemovesOneTurnAtMostThenClamps) {
    struct Case {
        float angle, result;
    };
    // A turn is added only below -360 and removed only above 360. So -370 becomes -10, -800
    // becomes -440 and is clamped to -20, while exactly 360 keeps its turn and is clamped to 80.
    for (const Case& c : {Case{-370, -10}, Case{370, 10}, Case{-800, -20}, Case{800, 80}, Case{45, 45}, Case{-30, -20},
                          Case{100, 80}, Case{-360, -20}, Case{360, 80}}) {
        EXPECT_FLOAT_EQ(FollowTrackingCamera::ClampAngle(c.angle, -20, 80), c.result) << c.angle;
    }
}

TEST_F(FollowTrackingCameraTest, WithoutATargetItLogsEveryFrameAndStaysPut) {
    FollowTrackingCamera& cam = camera(false);
    // Rotation is switched on to show that the missing target stops that branch as well.
    cam.doRotate = true;
    steps(3);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 3);
    EXPECT_TRUE(log.contains("[FollowTrackingCamera] This camera has no target, you need to assign a target in the inspector."));
    EXPECT_EQ(cam.transform().position(), engine::Vector3(0.0f));
}

TEST_F(FollowTrackingCameraTest, TheFixedViewSitsAtItsOffsetAndLooksAtTheTarget) {
    FollowTrackingCamera& cam = camera(true);
    engine.step();
    // Height 20 and distance 20 are separate offsets here, up and back, so the camera is really
    // about 28.3 from the target.
    EXPECT_NEAR(engine::distance(cam.transform().position(), cTarget + engine::Vector3(0, 20, -20)), 0.0f, 1e-4f);
    const engine::Vector3 toTarget = engine::normalize(cTarget - cam.transform().position());
    EXPECT_NEAR(engine::distance(cam.transform().forward(), toTarget), 0.0f, 1e-4f);
}

TEST_F(FollowTrackingCameraTest, TheWheelMovesClampedGoalsThatHeightAndDistanceEaseTo) {
    FollowTrackingCamera& cam = camera(true);
    cam.doZoom = true;
    axes.wheel = 1.0f;
    engine.step();
    axes.wheel = 0.0f;
    // Goals 20 - 30 clamped to 10; one frame eases by 5/60 of the way.
    const float eased = 20.0f + (10.0f - 20.0f) * (5.0f / 60.0f);
    EXPECT_NEAR(cam.height, eased, 1e-4f);
    EXPECT_NEAR(cam.distance, eased, 1e-4f);
    // Each frame leaves 55/60 of the remaining gap, so after 300 frames practically nothing of it
    // is left.
    steps(300);
    EXPECT_NEAR(cam.height, 10.0f, 1e-3f);
    EXPECT_NEAR(engine::distance(cam.transform().position(), cTarget + engine::Vector3(0, 10, -10)), 0.0f, 1e-2f);
    // Turning the wheel the other way raises the goals, which stop at the upper limit of 60
    // however long it is held.
    axes.wheel = -10.0f;
    steps(300);
    EXPECT_NEAR(cam.distance, 60.0f, 1e-2f);
}

TEST_F(FollowTrackingCameraTest, TheOrbitGlidesToRestWithoutPointerMovement) {
    FollowTrackingCamera& cam = camera(true);
    cam.doRotate = true;
    axes.x = 0.1f;
    engine.step();
    axes.x = 0.0f;
    float velocity = cam.getVelocityX();
    // With no velocity the glide checks below would hold trivially, so the test ends here.
    ASSERT_GT(velocity, 0.0f);
    for (int frame = 0; frame < 5; ++frame) {
        const float angle = cam.getAngleX();
        engine.step();
        // The angle moves by the velocity from before the step, and only then does the velocity
        // lose 2/60 of itself.
        EXPECT_NEAR(cam.getAngleX(), angle + velocity, 1e-3f);
        EXPECT_NEAR(cam.getVelocityX(), velocity * (1.0f - 2.0f / 60.0f), 1e-4f);
        velocity = cam.getVelocityX();
    }
    // In the orbit, distance is the true length of the line to the target, unlike in the fixed
    // view.
    EXPECT_NEAR(engine::distance(cam.transform().position(), cTarget), cam.distance, 1e-3f);
}

TEST_F(FollowTrackingCameraTest, ACameraTiltedUpStartsAtItsOwnPitchNotFarDown) {
    FollowTrackingCamera& cam = camera(true, engine::angleAxis(-8.0f, engine::Vector3(1, 0, 0)));
    cam.doRotate = true;
    engine.step();
    // The same tilt read as 352 degrees would keep its turn in ClampAngle, being below 360, and be
    // clamped to the upper limit.
    EXPECT_NEAR(cam.getAngleY(), -8.0f, 1e-3f);
}

}  // namespace
}  // namespace tw
