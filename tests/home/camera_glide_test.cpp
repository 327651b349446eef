/*
 * Steps a camera glide by hand and checks the pose each step returns. The position and rotation
 * are passed in, while the glide itself remembers the hover and field of view from one step to the
 * next, so the number of steps taken matters.
 */
#include "home/camera_glide.h"

#include "engine/base/quaternion_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tw {
namespace {

TEST(CameraGlideTest, OneStepCoversItsShareOfTheWayAndTheTurn) {
    const engine::Vector3 from{0.0f, 0.0f, 0.0f};
    const engine::Vector3 target{0.0f, 8.0f, 16.0f};
    const engine::Quaternion fromRot = engine::identityRotation();
    const engine::Quaternion targetRot = engine::euler(0.0f, 90.0f, 0.0f);
    struct Case {
        float dt;
        float share;     // of the way
        float turnShare;  // of the turn
    };
    // The share of the way is 8 times dt and that of the turn 4 times dt, both capped at 1. At
    // 0.125 the camera has arrived but is only half turned.
    const std::vector<Case> cases{{0.0f, 0.0f, 0.0f},  {1.0f / 60.0f, 8.0f / 60.0f, 4.0f / 60.0f},
                                  {0.125f, 1.0f, 0.5f}, {0.25f, 1.0f, 1.0f},
                                  {0.5f, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("dt " + std::to_string(c.dt));
        // A new glide for each case, because a second step would add the hover and widen the view
        // to 38.
        CameraGlide glide;
        const CameraGlide::Pose pose = glide.step(from, fromRot, target, targetRot, c.dt, 3.0f);
        EXPECT_NEAR(pose.position.y, 8.0f * c.share, 1e-4f);
        EXPECT_NEAR(pose.position.z, 16.0f * c.share, 1e-4f);
        EXPECT_NEAR(engine::angleBetween(pose.rotation, engine::slerp(fromRot, targetRot, c.turnShare)), 0.0f, 0.01f);
        EXPECT_EQ(pose.fieldOfView, 36.0f);
    }
}

TEST(CameraGlideTest, TheHoverStartsOnTheSecondStepFromTheGameTime) {
    CameraGlide glide;
    const engine::Vector3 target{1.0f, 2.0f, 3.0f};
    const engine::Quaternion rot = engine::identityRotation();
    const float time = 1.3f;
    EXPECT_EQ(glide.step(target, rot, target, rot, 1.0f, time).position.y, 2.0f) << "the first aims at the target";
    // The step is given time 5.0 but hovers by the 1.3 of the step before: 2 + sin(1.3) * 0.01,
    // about 2.0096. A dt of 1 covers the whole way, so nothing else moves y.
    const CameraGlide::Pose second = glide.step(target, rot, target, rot, 1.0f, 5.0f);
    EXPECT_NEAR(second.position.y, 2.0f + std::sin(time) * 0.01f, 1e-6f) << "the hover of the step before";
    EXPECT_EQ(second.fieldOfView, 38.0f);
}

}  // namespace
}  // namespace tw
