/*
 * Checks the arithmetic behind the camera mode's touch controls with tables of inputs and worked
 * results, without an engine or a scene. The stick's speed and the glide's step are passed in and
 * handed back, so the tests play several frames by feeding each result into the next call.
 */
#include "ui/camera_mode_rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tw {
namespace {

namespace Rules = CameraModeRules;
using engine::Vector2;
using engine::Vector3;

TEST(CameraModeRules, SliderTurnsInProportionOppositeEachSideCappedAtTheBarEnd) {
    struct Case {
        float finger;
        float knob;
        float yawPerSecond;
    };
    // Full travel is 218 and turns 120 a second the other way, so 109, half of it, gives -60. A
    // finger at 500 leaves the knob at 218 and turns no faster, since the yaw is worked out from
    // the knob.
    for (const Case& c : {Case{0.0f, 0.0f, 0.0f}, Case{109.0f, 109.0f, -60.0f}, Case{-109.0f, -109.0f, 60.0f},
                          Case{218.0f, 218.0f, -120.0f}, Case{500.0f, 218.0f, -120.0f}, Case{-900.0f, -218.0f, 120.0f}}) {
        SCOPED_TRACE(c.finger);
        const float knob = Rules::sliderX(c.finger);
        EXPECT_EQ(knob, c.knob);
        EXPECT_NEAR(Rules::sliderYawChange(knob, 0.5f), c.yawPerSecond * 0.5f, 1e-4f);
    }
}

TEST(CameraModeRules, StickStaysInItsRimAndRampsItsSpeedOnlyThere) {
    struct Case {
        Vector2 finger;
        float speed;
        Vector2 knob;
        float speedAfter;
    };
    // The last case has length 50, so it is scaled by 35 / 50 to (21, 28). Its speed is still
    // below the top before the step and gains the full 0.004, ending at 0.602; at 0.6 nothing more
    // is added.
    for (const Case& c : {Case{{20, 10}, 0.5f, {20, 10}, 0.3f},    // inside: back to the slowest
                          Case{{35, 0}, 0.5f, {35, 0}, 0.3f},      // on the rim counts as inside
                          Case{{70, 0}, 0.3f, {35, 0}, 0.304f},    // beyond: to the rim, a little faster
                          Case{{0, -350}, 0.6f, {0, -35}, 0.6f},   // already at the top speed
                          Case{{30, 40}, 0.598f, {21, 28}, 0.602f}}) {
        SCOPED_TRACE(testing::PrintToString(c.finger.x) + "," + testing::PrintToString(c.finger.y));
        const Rules::Stick stick = Rules::stickStep(c.finger, c.speed);
        EXPECT_NEAR(stick.offset.x, c.knob.x, 1e-4f);
        EXPECT_NEAR(stick.offset.y, c.knob.y, 1e-4f);
        EXPECT_NEAR(stick.speed, c.speedAfter, 1e-6f);
    }
    float speed = Rules::cStickSpeedMin;
    int frames = 0;
    // From 0.3 to 0.6 in steps of 0.004 takes 75 frames; float rounding may shift that by one. The
    // limit of 200 ends the loop if the speed stops rising.
    while (speed < Rules::cStickSpeedMax && frames < 200) {
        speed = Rules::stickStep({100, 0}, speed).speed;
        ++frames;
    }
    EXPECT_NEAR(frames, 75, 1);
    EXPECT_NEAR(speed, 0.6f, 1e-3f);
}

TEST(CameraModeRules, PinchZoomsOutAsTheFingersCloseWithinItsBounds) {
    struct Case {
        float zoom, distance, previous, ratio, expected;
    };
    // The spread times the ratio, over 160, is taken off the zoom: (100 - 180) x 2 / 160 = -1, so
    // 1.64 becomes 2.64. The third and fourth cases would give -4 and 6.4 and are held at 0.5 and
    // 4.
    for (const Case& c : {Case{1.64f, 260, 100, 1.0f, 0.64f},   // spread 160 units: one less
                          Case{1.64f, 100, 180, 2.0f, 2.64f},   // closing, in pixels twice the units
                          Case{1.0f, 900, 100, 1.0f, 0.5f}, Case{3.9f, 0, 400, 1.0f, 4.0f},
                          Case{2.0f, 150, 150, 1.0f, 2.0f}}) {
        EXPECT_NEAR(Rules::pinchZoom(c.zoom, c.distance, c.previous, c.ratio), c.expected, 1e-5f);
    }
}

TEST(CameraModeRules, DragFollowsTheFingerAndGlidesOffAndPansAlongTheHeading) {
    // The step is the finger's movement times -0.033, so the signs turn round: 100 gives -3.3 and
    // -50 gives 1.65.
    const Vector2 drag = Rules::dragStep({100, -50});
    EXPECT_NEAR(drag.x, -3.3f, 1e-5f);
    EXPECT_NEAR(drag.y, 1.65f, 1e-5f);
    Vector2 step{1.0f, 0.0f};
    // Each step keeps 0.92 of the last, which leaves about 0.43 after ten.
    for (int i = 0; i < 10; ++i) step = Rules::glideStep(step);
    EXPECT_NEAR(step.x, std::pow(0.92f, 10.0f), 1e-5f);

    struct Case {
        float yaw;
        Vector3 moved;
    };
    // The step is 1 sideways and 2 ahead. At yaw 90 ahead is +x and sideways is -z, hence (2, 0,
    // -1).
    for (const Case& c : {Case{0, {1, 0, 2}}, Case{90, {2, 0, -1}}, Case{180, {-1, 0, -2}}, Case{270, {-2, 0, 1}}}) {
        SCOPED_TRACE(c.yaw);
        const Vector3 pan = Rules::panBy(Vector3(5, 0, 5), c.yaw, {1, 2});
        EXPECT_NEAR(pan.x, 5 + c.moved.x, 1e-5f);
        EXPECT_EQ(pan.y, 0.0f);
        EXPECT_NEAR(pan.z, 5 + c.moved.z, 1e-5f);
    }
}

TEST(CameraModeRules, PanHeightFollowsTheLineFromTheBallToTheStar) {
    const Vector3 ball{10, 5, 0};
    struct Case {
        const char* name;
        bool hasStar;
        Vector3 star;
        Vector3 pan;
        float height;
    };
    // Heights are relative to the ball. The upper star is 4 above it and 20 away, so 10 along the
    // line gives 2; past the star it stays at 4 and behind the ball at 0. For the lower star the
    // lifted aim gives 2 - 5 = -3.
    for (const Case& c : {
             Case{"StarAboveHalfway", true, {10, 9, 20}, {0, 2, 10}, 2.0f},
             Case{"StarAboveBeyond", true, {10, 9, 20}, {0, 0, 50}, 4.0f},
             Case{"StarAboveBehind", true, {10, 9, 20}, {0, 0, -10}, 0.0f},
             // Below, the aim is lifted a quarter toward the ball: 1 + (5 - 1) * 0.25 = 2.
             Case{"StarBelowBeyond", true, {10, 1, 20}, {0, 0, 40}, -3.0f},
             Case{"NoStar", false, {}, {0, 0, 30}, 0.0f},
             Case{"StarAtTheBall", true, ball, {3, 0, 3}, 0.0f},
         }) {
        SCOPED_TRACE(c.name);
        const Rules::PanHeight height(ball, c.hasStar, c.star);
        const float h = height.height(c.pan);
        // With the star at the ball the line has no length, and dividing zero by it would give
        // NaN.
        EXPECT_FALSE(std::isnan(h));
        EXPECT_NEAR(h, c.height, 1e-4f);
    }
    // A star at the ball's own position is treated like no star, even with hasStar set.
    EXPECT_FALSE(Rules::PanHeight(ball, true, ball).followsStar());
    EXPECT_EQ(Rules::PanHeight(ball, true, {10, 1, 20}).aimPoint().y, 2.0f);
}

}  // namespace
}  // namespace tw
