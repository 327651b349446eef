/*
 * Drives the two camera modes, the rotate slider and the move stick, with scripted touches on a
 * running stage. A test makes the stage ready, queues events by frame with play(), then advances
 * with step() and reads the HUD and camera in between. Step counts and event frames must therefore
 * be kept in line: changing one means changing the other. Both modes show as UIState::Rotate, so
 * the visible buttons tell them apart.
 */
#include "ball/rumblet_cam.h"
#include "core/touch_input.h"
#include "engine/ui/rect_transform.h"
#include "tests/integration/interaction_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tw {
namespace {

class CameraModeRunTest : public testing::InteractionTest {
protected:
    RumbletCam& camera() { return *ball()->getCamera(); }
    float knobX(std::string_view path) { return part(path).transform().localPosition().x; }
    // The change of the target yaw over one step, wrapped into -180..180.
    float yawStep() {
        // Without the wrap, a turn from 359.5 to 0.5 would read as -359 instead of 1.
        const float before = camera().getRotateTarget();
        step();
        return std::remainder(camera().getRotateTarget() - before, 360.0f);
    }
};

struct ScreenSize {
    int width;
    int height;
};

class RotateModeScreens : public CameraModeRunTest, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(RotateModeScreens, YawFollowsTheFingersOffsetAndTheModeEndsInTheReleaseFrame) {
    const ScreenSize screen = GetParam();
    // The size is set before ready(), so the stage and its buttons are laid out for this screen.
    engine::Input::setScreenSize(screen.width, screen.height);
    ready();
    // A zoom other than the mode's own, so that the end of the test can tell whether it was given
    // back.
    camera().setCameraZoom(0.4f);
    const engine::Vector2 rotate = at("ButtonRotate");
    // UI units per pixel: dividing a UI distance by it gives pixels, multiplying goes the other
    // way.
    const float ratio = ball()->getInput()->getScreenRatio();
    const float centreX = float(screen.width / 2);
    const float dt = 1.0f / 60.0f;
    struct Case {
        float uiX;  // the finger, in UI units right of the centre
        float knob;
        float yawPerSecond;
    };
    // The knob stops at 218 and the yaw rate is -120 * knob / 218. An offset of 109 gives -60
    // degrees per second, and 300 is held at 218 and gives -120.
    const Case cases[] = {{0.0f, 0.0f, 0.0f}, {109.0f, 109.0f, -60.0f}, {-109.0f, -109.0f, 60.0f}, {300.0f, 218.0f, -120.0f}};
    std::vector<testing::InteractionTest::Event> script{{0, "down 1 " + xy({centreX, rotate.y})}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Moves fall on frames 2, 5, 8 and 11 and the release on 14. The checks below take three
        // steps per case to match.
        script.push_back({int(2 + 3 * i), "move 1 " + xy({centreX + cases[i].uiX / ratio, rotate.y})});
    }
    const int release = int(2 + 3 * std::size(cases));
    script.push_back({release, "up 1"});
    play(script);
    step();
    EXPECT_TRUE(hud().isState(UIState::Rotate));
    EXPECT_EQ(played(sounds(), "Click"), 1);
    // The mode replaces the 0.4 set above for as long as it lasts.
    EXPECT_EQ(camera().getCameraZoomRatio(), 1.0f);
    EXPECT_TRUE(shows("ButtonRotate/Bar"));
    EXPECT_FALSE(shows("ButtonMove"));
    step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uiX);
        step();  // the move lands
        const float turned = yawStep();
        // Pixels are whole, so the finger sits within a pixel of the asked offset.
        EXPECT_NEAR(knobX("ButtonRotate/Button"), c.knob, ratio);
        EXPECT_EQ(knobX("ButtonRotate/Highlight"), knobX("ButtonRotate/Button"));
        // The allowance is the yaw that one pixel of finger offset makes in a frame, plus a little
        // for float error.
        EXPECT_NEAR(turned, c.yawPerSecond * dt, 120.0f * dt * ratio / 218.0f + 1e-4f);
        step();
    }
    // The finger is up in the release frame: the slider and mode end there.
    step();
    EXPECT_TRUE(hud().isState(UIState::Idle));
    EXPECT_FALSE(shows("ButtonRotate/Bar"));
    EXPECT_EQ(knobX("ButtonRotate/Button"), 0.0f);
    EXPECT_NEAR(camera().getCameraZoomRatio(), 0.4f, 1e-5f);
    EXPECT_TRUE(shows("ButtonMove"));
}

INSTANTIATE_TEST_SUITE_P(Screens, RotateModeScreens, ::testing::Values(ScreenSize{640, 1136}, ScreenSize{1080, 2340}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, hence the
                             // "x" between the sizes, as in 640x1136.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });


// The move mode under scripts of touches; every case starts the mode with a
// tap on the move button, the finger lifted two frames later.
class MoveModeRunTest : public CameraModeRunTest {
protected:
    // Call it after ready() and after setting the yaw. The 0.4 is the zoom that leaving the mode
    // has to bring back.
    void startMode() {
        camera().setCameraZoom(0.4f);
        tap("ButtonMove");
        ASSERT_TRUE(hud().isState(UIState::Rotate));
        ASSERT_TRUE(shows("ButtonBack"));
        ASSERT_FALSE(shows("ButtonChange"));
        // Takes the tap's own sounds out of the record, so a later count of "Click" starts from
        // zero.
        sounds();
    }
    engine::Vector3 offset() { return camera().getTargetOffset(); }
    static float length(engine::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
    engine::Vector2 knob() {
        const engine::Vector3 p = part("ButtonMove/Button").transform().localPosition();
        return {p.x, p.y};
    }
    // A point of the field, clear of every button.
    engine::Vector2 field() { return {540.0f, 1300.0f}; }
};

TEST_F(MoveModeRunTest, TheStickStaysInItsRimRampsItsSpeedAndPansAlongTheYaw) {
    ready();
    camera().setTargetRotationY(0.0f);
    startMode();
    EXPECT_EQ(camera().getCameraZoomRatio(), 1.0f) << "1.64, read back clamped";
    const engine::Vector2 move = at("ButtonMove");
    // The stick is pushed far past its rim at frame 1, drawn back inside it at frame 40 and let go
    // at frame 45.
    play({{0, "down 1 " + xy(move)}, {1, "move 1 " + xy(move + engine::Vector2(0, 200))}, {31, "back"},
          {40, "move 1 " + xy(move + engine::Vector2(0, 20))}, {45, "up 1"}});
    step();
    EXPECT_TRUE(shows("ButtonMove/Area"));
    EXPECT_FALSE(shows("ButtonRotate"));
    EXPECT_EQ(played(sounds(), "Click"), 1);
    step(30);
    // The finger is 200 away, but the knob stops at 35 from its centre.
    EXPECT_NEAR(length(knob()), 35.0f, 1e-3f);
    // Speed grows by 0.004 in each frame spent at the rim: 0.3 + 30 * 0.004 = 0.42 after frames 1
    // to 30.
    EXPECT_NEAR(hud().getMoveSpeed(), 0.3f + 0.004f * 30.0f, 1e-4f);
    step();
    EXPECT_TRUE(hud().isState(UIState::Rotate)) << "the back key is not looked at while the stick is held";
    step(9);
    // Coming back inside the rim drops the speed to its starting value at once.
    EXPECT_NEAR(hud().getMoveSpeed(), 0.3f, 1e-6f) << "inside the rim";
    EXPECT_NEAR(knob().y, 20.0f, 1.0f);
    step(60);
    EXPECT_GT(offset().z, 0.05f) << "the stick pushed up pans forward at yaw 0";
    // Sideways only by the finger's pixel rounding and the starting tap.
    EXPECT_LT(std::abs(offset().x), 0.01f * offset().z);
    EXPECT_GT(offset().y, 0.0f) << "the star above the ball lifts the pan";
    EXPECT_FALSE(shows("ButtonMove/Area"));
    EXPECT_TRUE(shows("ButtonRotate"));
    EXPECT_EQ(knob(), engine::Vector2(0.0f));
    EXPECT_TRUE(hud().isState(UIState::Rotate)) << "lifting the stick does not leave";
}

TEST_F(MoveModeRunTest, ADragPansAgainstTheFingerAndGlidesOnAfterItLifts) {
    ready();
    camera().setTargetRotationY(90.0f);
    startMode();
    const engine::Vector2 from = field();
    play({{0, "down 1 " + xy(from)}, {1, "move 1 " + xy(from + engine::Vector2(-100, 0))},
          {2, "move 1 " + xy(from + engine::Vector2(-200, 0))}, {3, "up 1"}});
    // Runs frames 0 to 2, so the offset is read while the finger is still down.
    step(3);
    const engine::Vector3 dragged = offset();
    EXPECT_LT(dragged.z, -1.0f) << "a drag to the left pans right, which at yaw 90 is -z";
    // dragged.z is negative, so the right side is positive: x may be at most a hundredth of the
    // pan.
    EXPECT_LT(std::abs(dragged.x), -0.01f * dragged.z);
    step(2);
    const engine::Vector3 a = offset();
    step();
    const engine::Vector3 b = offset();
    step();
    const engine::Vector3 c = offset();
    EXPECT_LT(b.z, a.z);
    // Each free frame moves 0.92 times as far as the one before, so the ratio of two neighbouring
    // moves shows the decay whatever the drag's speed was.
    EXPECT_NEAR((c.z - b.z) / (b.z - a.z), 0.92f, 1e-3f);
    EXPECT_EQ(camera().getRotateTarget(), 90.0f);
}

TEST_F(MoveModeRunTest, APinchZoomsBothWaysWithinItsBoundsAndLeavingRestoresTheCamera) {
    ready();
    startMode();
    const engine::Vector2 a = field();
    const float ratio = ball()->getInput()->getScreenRatio();
    // Places the second finger straight below the first, at a distance given in UI units.
    const auto second = [&](float apartUI) { return xy(a + engine::Vector2(0, -apartUI / ratio)); };
    play({{0, "down 1 " + xy(a)}, {1, "down 2 " + second(100)}, {3, "move 2 " + second(260)},
          {5, "move 2 " + second(2000)}, {7, "move 2 " + second(20)}, {9, "up 2"}, {9, "up 1"}});
    step(3);
    EXPECT_EQ(camera().getCameraZoomRatio(), 1.0f) << "the first pinch frame only measures";
    const engine::Vector3 before = offset();
    step(2);
    // The mode opens at 1.64, and 160 units of spread take off 1: 1.64 - 160 / 160 = 0.64.
    EXPECT_NEAR(camera().getCameraZoomRatio(), 0.64f, 0.01f) << "spread by 160 units: one less";
    step(2);
    // The spread to 2000 would go far below zero, so this is the lower bound.
    EXPECT_EQ(camera().getCameraZoomRatio(), 0.5f);
    step(2);
    EXPECT_EQ(camera().getCameraZoomRatio(), 1.0f) << "4 at most, read back clamped";
    EXPECT_EQ(offset(), before) << "a pinch does not pan";
    EXPECT_TRUE(hud().isState(UIState::Rotate));
    // Lets the two lifts at frame 9 play out before the back key is pressed.
    step(4);
    // Leaving gives the saved zoom back.
    backKey();
    EXPECT_TRUE(hud().isState(UIState::Idle));
    EXPECT_NEAR(camera().getCameraZoomRatio(), 0.4f, 1e-5f);
    EXPECT_FALSE(shows("ButtonBack"));
    EXPECT_FALSE(shows("MoveArrows"));
    EXPECT_TRUE(shows("ButtonChange"));
    step(60);
    EXPECT_NEAR(offset().z, 0.0f, 0.05f) << "the offset eases back";
}

TEST_F(MoveModeRunTest, TheSliderMidModeHidesMoveAndBackUntilItEnds) {
    ready();
    startMode();
    const engine::Vector2 rotate = at("ButtonRotate");
    play({{0, "down 1 " + xy(rotate)}, {5, "up 1"}});
    step();
    EXPECT_FALSE(shows("ButtonMove"));
    EXPECT_FALSE(shows("ButtonBack"));
    EXPECT_TRUE(shows("ButtonRotate/Bar"));
    // Frames 1 to 5, the last being the release. A slider begun from idle ends in idle, but here
    // the move mode carries on.
    step(5);
    EXPECT_TRUE(shows("ButtonMove"));
    EXPECT_TRUE(shows("ButtonBack"));
    EXPECT_TRUE(hud().isState(UIState::Rotate));
    step();
    tap("ButtonBack");
    EXPECT_TRUE(hud().isState(UIState::Idle));
}

}  // namespace
}  // namespace tw
