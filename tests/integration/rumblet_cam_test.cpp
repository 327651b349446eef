/*
 * Checks the ball camera's yaw, offsets, poses, shake and photo filter, mostly by calling it
 * directly and comparing transforms. The base transform carries the followed position, the aim
 * transform below it the distance and the colour grading. Eased values move by a share of 5/60 per
 * frame, which the expected numbers rely on. The last test lets the demo's intro drive the camera
 * instead.
 */
#include "ball/rumblet_cam.h"
#include "engine/base/quaternion_math.h"
#include "engine/render/camera.h"
#include "engine/render/color_grading_effect.h"
#include "screens/ui_snapshot.h"
#include "tests/integration/rumblet_fixture.h"

namespace tw::testing {
namespace {

using RumbletCamTest = RumbletPlayTest;

engine::Quaternion yaw(float degrees) { return engine::angleAxis(degrees, engine::Vector3(0, 1, 0)); }

float angleTo(engine::Quaternion a, engine::Quaternion b) { return engine::angleBetween(a, b); }

TEST_F(RumbletCamTest, TheYawWrapsWhenTurnedAndIsKeptAsSetOtherwise) {
    RumbletCam& cam = *ready().getCamera();
    struct Case {
        float from, change, result;
    };
    // Only the turn wraps into 0 to 360: -45 - 60 = -105 becomes 255, 0 + 400 becomes 40 and 350 +
    // 20 becomes 10. The value set directly, -45, reads back unchanged.
    for (const Case& c : {Case{-45, -60, 255}, Case{0, 400, 40}, Case{350, 20, 10}}) {
        SCOPED_TRACE(c.from);
        cam.setTargetRotationY(c.from);
        EXPECT_FLOAT_EQ(cam.getRotateTarget(), c.from);
        cam.addRotationTargetY(c.change);
        EXPECT_NEAR(cam.getRotateTarget(), c.result, 1e-4f);
    }
    cam.setCameraZoom(1.64f);
    EXPECT_FLOAT_EQ(cam.getCameraZoomRatio(), 1.0f);
    cam.setAimingOffset(1.0f, 0.0f);
    cam.resetAimOffset();
    EXPECT_EQ(cam.getAimOffsetGoal().x, 0.0f);
    EXPECT_FLOAT_EQ(cam.getAimOffsetGoal().z, -44.0f);
}

TEST_F(RumbletCamTest, FollowingEasesTheOffsetsAndTurnsTheBaseAtOnce) {
    Rumblet& b = ready();
    RumbletCam& cam = *b.getCamera();
    cam.setTargetRotationY(30.0f);
    cam.setTargetOffsetDirect({1, 2, 3});
    cam.updatePosition({5, 0, 5});
    // The offset is added as it is, not turned by the yaw of 30: 5 + 1, 0 + 2, 5 + 3.
    EXPECT_EQ(cam.getBaseT().position(), engine::Vector3(6, 2, 8));
    EXPECT_LT(angleTo(cam.getRotation(), yaw(30.0f) * engine::euler(35.0f, 0.0f, 0.0f)), 1e-3f);
    cam.resetTargetOffset();
    const engine::Vector3 before = cam.getTargetOffset();
    cam.updatePosition({5, 0, 5});
    // One call covers 5/60 of the way to zero, so an offset of 1 would become about 0.917.
    EXPECT_NEAR(cam.getTargetOffset().x, before.x * (1.0f - 5.0f / 60.0f), 1e-4f);  // a frame's share
    // During play the ball moves it once a physics step.
    b.setCharaState(CharaState::Idle);
    step(30);
    EXPECT_NEAR(engine::distance(cam.getBaseT().position(), b.getPos() + cam.getTargetOffset()), 0.0f, 1e-4f);
}

TEST_F(RumbletCamTest, TheGameOverBossAndHomePoses) {
    RumbletCam& cam = *ready().getCamera();
    cam.setTargetRotationY(90.0f);
    cam.setTargetOffsetDirect({0, 0, 2});
    cam.updateGameOverCamera({0, 0, 0}, 20.0f);
    const engine::Vector3 base = cam.getBaseT().position();
    // A yaw of 90 turns the offset (0, 0, 2) into (2, 0, 0), and one eased step shortens it to
    // about 1.833.
    EXPECT_NEAR(base.x, 2.0f * (1.0f - 5.0f / 60.0f), 1e-3f);  // the offset turned by the yaw
    EXPECT_NEAR(base.z, 0.0f, 1e-4f);
    EXPECT_GT(cam.getCamera()->fieldOfView(), 35.0f);
    EXPECT_LT(angleTo(cam.getRotation(), yaw(90.0f) * engine::euler(20.0f, 0.0f, 0.0f)), 1e-3f);

    cam.set2BossBeatCamera({1, 2, 3}, 45.0f);
    EXPECT_EQ(cam.getBaseT().position(), engine::Vector3(1, 2, 3));
    // The distance is the aim transform's local offset, so the base can sit exactly on the given
    // point.
    EXPECT_EQ(cam.getAimT().localPosition(), engine::Vector3(0, 0, -15));
    EXPECT_LT(angleTo(cam.getRotation(), engine::euler(-10.0f, 45.0f, 0.0f)), 1e-3f);

    cam.updateHomeCamera({4, 5, 6}, yaw(10.0f), 50.0f);
    EXPECT_NEAR(engine::distance(cam.getCameraPos(), engine::Vector3(4, 5, 6)), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(cam.getCamera()->fieldOfView(), 50.0f);
    // The reset must undo what the home pose changed, or its field of view of 50 and its rotation
    // would carry over into play.
    cam.resetCamera();
    EXPECT_FLOAT_EQ(cam.getCamera()->fieldOfView(), 35.0f);
    EXPECT_EQ(cam.getAimT().localRotation(), engine::identityRotation());
}

TEST_F(RumbletCamTest, AShakeDecaysOncePerFollowStep) {
    RumbletCam& cam = *ready().getCamera();
    cam.shakeCamera(0.1f);
    int steps = 0;
    // No engine step runs in this loop, so the shake can fade only through updatePosition(). The
    // count therefore measures calls, not time.
    while (cam.isShaking()) {
        cam.updatePosition({0, 0, 0});
        ++steps;
    }
    EXPECT_EQ(steps, 22);
    EXPECT_EQ(cam.getShakeOffset(), engine::Vector3(0.0f));
}

TEST_F(RumbletCamTest, ThePhotoFilterSwitchesTheColourGrading) {
    RumbletCam& cam = *ready().getCamera();
    auto* grading = cam.getAimT().sceneObject().getComponent<engine::ColorGradingEffect>();
    ASSERT_NE(grading, nullptr);
    cam.adjustFilterEffect();
    // A missing snapshot screen is a normal case: the effect is switched off.
    EXPECT_FALSE(grading->enabled());  // no snapshot screen
    UISnapshot& snapshot = engine.scenes().createObject("SnapshotObj").addComponent<UISnapshot>();
    // Slot 0 is null and slot 1 holds the texture that Bleach must select.
    snapshot.FilterCollection = {nullptr, std::make_shared<engine::Texture>()};
    snapshot.setCurrentFilter(PhotoFilter::Bleach);
    cam.adjustFilterEffect();
    EXPECT_TRUE(grading->enabled());
    EXPECT_EQ(grading->lookupTexture(), snapshot.FilterCollection[1]);
    EXPECT_FLOAT_EQ(grading->blend(), 0.0f);
    // The texture was set a moment ago, so this shows that None switches the effect off again.
    snapshot.setCurrentFilter(PhotoFilter::None);
    cam.adjustFilterEffect();
    EXPECT_FALSE(grading->enabled());
}

TEST_F(RumbletCamTest, TheIntroHoldsOnTheStarThenGlidesToTheBall) {
    load("ball_demo");
    ASSERT_TRUE(stepUntil([&] { return ball() && ball()->isCharaState(CharaState::Intro); }));
    const engine::Vector3 star = world()->getStarPos();
    // Twenty steps into the intro the camera must still be at the star.
    step(20);
    // Fetched from the ball of the newly loaded scene, not from one of the fixture's earlier
    // scene.
    RumbletCam& cam = *ball()->getCamera();
    EXPECT_LT(engine::distance(cam.getBaseT().position(), star), 1.0f);
    ASSERT_TRUE(stepUntil([&] { return ball()->isCharaState(CharaState::Idle); }, 400));
    // The ball becoming Idle marks the end of the glide, so the base must by then be within one
    // unit of it.
    EXPECT_LT(engine::distance(cam.getBaseT().position(), ball()->getPos()), 1.0f);
}

}  // namespace
}  // namespace tw::testing
