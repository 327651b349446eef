/*
 * Drives aiming and charging with scripted touches and checks the ball's state, shot direction and
 * camera. play() turns events written relative to the current frame into an input script and
 * installs it as the input source; the test then steps past those frames. Because offsets count
 * from the call, the steps after each play() must match its event list.
 */
#include "ball/rumblet_cam.h"
#include "ball/shot_math.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/time.h"
#include "engine/input/input_script.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/camera.h"
#include "screens/ui_manager_ch.h"
#include "tests/integration/rumblet_fixture.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <utility>

namespace tw::testing {
namespace {

// Touches on the default 1080 x 1920 screen, written as frames from now.
class RumbletAimTest : public RumbletPlayTest {
protected:
    // This body runs before mScript is destroyed, so the input never keeps a pointer to a freed
    // script.
    ~RumbletAimTest() override { engine::Input::setSource(&input); }

    void play(const std::vector<std::pair<int, std::string>>& events) {
        std::ostringstream text;
        const std::int64_t now = engine::Time::frameCount();
        for (const auto& [offset, event] : events) {
            // The frame number goes in after the first word: at frame 100, {3, "move 0 540 1175"}
            // becomes "move 103 0 540 1175". A bare word such as "back" has no space, so the
            // minimum takes its full length and the number goes at the end.
            const std::size_t space = std::min(event.find(' '), event.size());
            text << event.substr(0, space) << ' ' << now + offset << event.substr(space) << '\n';
        }
        engine::InputScriptResult parsed = engine::parseInputScript(text.str(), "test");
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        mScript = std::make_unique<engine::ScriptedInputSource>(std::move(parsed.script));
        engine::Input::setSource(mScript.get());
    }
    static engine::Vector3 heading(const Rumblet& b) {
        return engine::rotate(b.getShootRotate(), engine::Vector3(0, 0, 1));
    }

    std::unique_ptr<engine::ScriptedInputSource> mScript;
};

TEST_F(RumbletAimTest, PullStyleKeepsTheYawUnderThirtyPixelsAndZoomsOutBeyond) {
    Rumblet& b = ready();
    const engine::Quaternion before = b.getShootRotate();
    // The first move is 25 pixels from the touch, below the limit of 30; the second is 100. The
    // five steps below end before frame 7, so they see only the small one.
    play({{1, "down 0 540 1200"}, {3, "move 0 540 1175"}, {7, "move 0 540 1100"}});
    step(5);
    EXPECT_TRUE(b.isCharaState(CharaState::Aim));
    EXPECT_EQ(b.getShootRotate(), before);
    step(4);
    // Pulled straight down: along the camera's yaw.
    EXPECT_NEAR(engine::eulerAngles(b.getShootRotate()).y, 315.0f, 0.01f);
    // The expected distance is -25 - 15.2 = -40.2.
    EXPECT_NEAR(b.getCamera()->getAimOffsetGoal().z, -25.0f - 19.0f * 0.8f, 0.01f);
    EXPECT_TRUE(played("Click"));
    EXPECT_TRUE(world()->getUICH()->isPullingVisible());
}

TEST_F(RumbletAimTest, PointStyleShootsFromTheTouchedPlanePointTowardsTheBall) {
    progress().mOldShootStyle = true;
    Rumblet& b = ready();
    const engine::Camera& camera = *b.getCamera()->getCamera();
    const engine::Vector3 touched = camera.worldToScreenPoint(b.getPos() + engine::Vector3(3, 0, 0));
    // Cutting to whole pixels shifts the point slightly, which is why the expected direction is
    // worked out again from x and y below.
    const int x = int(touched.x);
    const int y = int(touched.y);
    play({{1, "down 0 540 1500"}, {3, "move 0 " + std::to_string(x) + " " + std::to_string(y)}});
    step(90);  // held still while the camera settles on the aim
    ASSERT_TRUE(b.isCharaState(CharaState::Aim));
    // The plane point under the finger now, through the camera as it stands.
    const auto ray = camera.screenPointToRay(engine::Vector3(float(x), float(y), 0.0f));
    // The distance along the ray at which it reaches the ball's height: from a height of 20 with a
    // slope of -0.5 down to 0 it is -20 / -0.5 = 40.
    const float along = (b.getPos().y - ray.origin.y) / ray.direction.y;
    engine::Vector3 away = b.getPos() - (ray.origin + ray.direction * along);
    away.y = 0.0f;
    // Both vectors have length one, so 0.999 allows about 2.5 degrees of error.
    EXPECT_GT(engine::dot(heading(b), engine::normalize(away)), 0.999f);
    EXPECT_LT(heading(b).x, -0.8f);  // roughly away from the point 3 to its right
}

TEST_F(RumbletAimTest, AChargeFiresCancelsOrAimsAgain) {
    Rumblet& b = ready();
    const std::vector<std::pair<int, std::string>> aim = {{1, "down 0 540 1200"}, {3, "move 0 540 1000"}, {5, "up 0"}};
    play(aim);
    step(7);
    ASSERT_TRUE(b.isCharaState(CharaState::Charge));
    // The gauge rises with its sound in the first second.
    step(10);
    EXPECT_TRUE(played("Raise"));
    // The gauge grows with the square of time: after 0.2 s it is 1.04 x 0.04 = 0.0416.
    EXPECT_NEAR(ShotMath::chargeGauge(b.getStateTime()), 1.04f * b.getStateTime() * b.getStateTime(), 1e-4f);
    play({{1, "back"}});
    step(2);
    EXPECT_TRUE(b.isCharaState(CharaState::Idle));
    EXPECT_TRUE(log.contains("[UIManager2D] layout three"));

    play({{1, "down 0 540 1200"}, {3, "move 0 540 1000"}, {5, "up 0"}, {9, "down 0 540 1200"}, {12, "up 0"}});
    step(7);
    ASSERT_TRUE(b.isCharaState(CharaState::Charge));
    // Eleven steps in, the touch of frame 9 is down and its release at 12 is still to come, so the
    // ball is aiming again. The 40 steps after that take in the release.
    step(4);
    EXPECT_TRUE(b.isCharaState(CharaState::Aim));
    step(40);
    ASSERT_TRUE(b.isCharaState(CharaState::Charge));
    // A tap here fires, while the touch at 540 1200 during the previous charge went back to
    // aiming.
    play({{1, "down 1 793 388"}, {2, "up 1"}});
    step(3);
    EXPECT_TRUE(b.isCharaState(CharaState::ShootWaiting));
}

}  // namespace
}  // namespace tw::testing
