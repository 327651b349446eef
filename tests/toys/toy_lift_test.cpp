/*
 * Checks a lift that seats the ball on its platform, rises to the top while a winch turns and a
 * rope shortens, and throws the ball off there. The fixture sets the speed, the rest height and
 * the yaw of the base, and puts a probe on the platform. ride() places the ball over the platform
 * and steps until the launch is in the world, noting when the lift sound is heard. The platform
 * sinks again once the manager releases the toys, and it can be bound again on the way down.
 */
#include "toys/toy_lift.h"

#include "engine/base/quaternion_math.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "tests/toys/launch_watch.h"

#include <gtest/gtest.h>

#include <optional>

namespace tw {
namespace {

using engine::Vector3;
using testing::expectNear;

class ToyLiftTest : public testing::ToyLaunchTest {
protected:
    ToyLift& lift(float speed, float rest, float baseYaw = 0.0f) {
        ToyLift& made = placeWith<ToyLift>("Lift", Vector3(0.0f, 6.0f, 20.0f), [&](engine::SceneObject& base) {
            base.transform().setLocalRotation(engine::euler(0.0f, baseYaw, 0.0f));
            engine::Transform& platform = *base.transform().find("Platform");
            // The top is local height 0 and the rest lies at or below it, so the rise takes -rest
            // / speed: a rest of -1 at speed 4 gives 0.25 s.
            platform.setLocalPosition(Vector3(0.0f, rest, 1.0f));
            platform.sceneObject().getComponent<ToyLift>()->Speed = speed;
        });
        platformProbe = &made.sceneObject().addComponent<testing::FixedStepProbe>();
        return made;
    }
    // The toy sits on the platform, so the winch is found through the parent and the rope among
    // the platform's own children.
    engine::Transform& puller(ToyLift& l) { return *l.transform().parent()->find("Puller"); }
    engine::Transform& rope(ToyLift& l) { return *l.transform().find("Rope"); }

    // Binds through the trigger; steps until the world has taken the launch.
    void ride(ToyLift& l) {
        ball->setPos(l.transform().position() + Vector3(0.0f, 0.3f, 0.0f));
        for (int i = 0; i < 600 && !(watch.launch && probe.positions.size() > watch.launch->step + 1); ++i) {
            step();
            // Reading the count uses it up: ride() takes the sound here, and a count of 0
            // afterwards means that it was not played a second time.
            if (!lifted && played("Lift") > 0) lifted = engine::Time::time();
        }
    }

    testing::FixedStepProbe* platformProbe = nullptr;
    testing::LogTimes times;
    std::optional<float> lifted;
};

TEST_F(ToyLiftTest, TheRiseTakesRestOverSpeedWithTheWinchTurningAndLaunchesInTheBasesFrame) {
    ToyLift& l = lift(4.0f, -1.0f, 90.0f);
    // The rope's y scale is 0.2 plus the depth below the top: 1.2 at a rest of -1, and 0.2 once
    // the platform is up.
    EXPECT_EQ(rope(l).localScale(), Vector3(1.0f, 1.2f, 1.0f));
    const engine::Quaternion winchAtRest = puller(l).localRotation();
    ride(l);
    ASSERT_TRUE(watch.launch);
    const std::optional<float> bound = times.timeOf("[Rumblet] bound to Platform (Lift)");
    const std::optional<float> rise = times.timeOf("[ToyLift] Platform rises");
    ASSERT_TRUE(bound && rise && lifted);
    EXPECT_NEAR(*rise - *bound, 0.2f, 0.021f);  // the approach
    EXPECT_EQ(played("Lift"), 0);               // once, after the approach
    EXPECT_GE(*lifted, *rise);
    EXPECT_NEAR(watch.launch->time - *rise, 0.25f, 0.021f);
    // 4 × 100 °/s over the rise, one step's turn either way.
    EXPECT_NEAR(engine::angleBetween(puller(l).localRotation(), winchAtRest), 100.0f, 8.1f);
    EXPECT_EQ(l.transform().localPosition(), Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(rope(l).localScale(), Vector3(1.0f, 0.2f, 1.0f));
    // The throw goes up and backwards in the base's frame; a yaw of 90 turns (0, 3, -4) into (-4,
    // 3, 0).
    expectNear(watch.launch->velocity, engine::rotate(engine::euler(0.0f, 90.0f, 0.0f), Vector3(0.0f, 3.0f, -4.0f)),
               2e-3f);
    expectNear(watch.launch->angularVelocity, engine::rotate(engine::euler(0.0f, 90.0f, 0.0f), Vector3(-3.0f, 0.0f, 0.0f)));
    watch.expectFlightFromLaunchPose(engine::Physics::gravity());
    EXPECT_EQ(ball->getToyState(), ToyState::None);

    // Still bound until the rest: a touch is refused.
    EXPECT_EQ(l.startBind(*ball, -1, -1), ToyState::None);
    ball->fixRigidBody();
    manager().releaseAllToy();
    EXPECT_TRUE(log.contains("[ToyLift] Platform sinks"));
    // Half a second, twice what the rise took, and the platform must stop exactly at its rest.
    step(30);
    EXPECT_EQ(l.transform().localPosition(), Vector3(0.0f, -1.0f, 1.0f));
    EXPECT_NEAR(engine::angleBetween(puller(l).localRotation(), winchAtRest), 0.0f, 8.1f);
}

TEST_F(ToyLiftTest, ARestAtTheTopLaunchesRightAfterTheApproach) {
    ToyLift& l = lift(9.0f, 0.0f);
    ride(l);
    ASSERT_TRUE(watch.launch);
    const std::optional<float> rise = times.timeOf("[ToyLift] Platform rises");
    ASSERT_TRUE(rise);
    // With no height to cover, the rise and the launch fall in the same step, so the times are
    // equal without a tolerance. The sound is still played.
    EXPECT_EQ(watch.launch->time, *rise);
    EXPECT_TRUE(lifted);
}

TEST_F(ToyLiftTest, BoundAgainWhileSinkingTheCarryKeepsPlatformAndBallTogether) {
    ToyLift& l = lift(9.0f, -4.5f);
    ride(l);
    ASSERT_TRUE(watch.launch);
    ball->fixRigidBody();
    manager().releaseAllToy();
    step(10);  // part way down
    ball->setCharaState(CharaState::Shoot);
    // The release has already unbound the lift although the platform is still moving, so the ball
    // is accepted at once.
    ASSERT_EQ(l.startBind(*ball, -1, -1), ToyState::Lift);
    ball->fixRigidBody();
    watch = testing::LaunchWatch(&probe);
    probe.clear();
    platformProbe->clear();
    // Read before the new rise, this is still the time of the first ride. A later reading gives
    // the newer message, so a different value proves that the platform rose again.
    const std::optional<float> first = times.timeOf("[ToyLift] Platform rises");
    for (int i = 0; i < 120 && !watch.launch; ++i) step();
    ASSERT_TRUE(watch.launch);
    const std::optional<float> rise = times.timeOf("[ToyLift] Platform rises");
    ASSERT_TRUE(rise && *rise != *first);
    // Both probes were cleared at the same moment, so index i stands for the same step in each.
    for (std::size_t i = 0; i < platformProbe->times.size() && i < probe.times.size(); ++i) {
        // Still while the ball is carried onto it: a sinking platform would leave the seat behind.
        if (platformProbe->times[i] <= *rise) {
            EXPECT_EQ(platformProbe->positions[i], platformProbe->positions.front());
        }
        // The seat is compared from just after the start of the rise up to the launch; before that
        // the ball is still being carried over.
        if (platformProbe->times[i] <= *rise + 0.02f || platformProbe->times[i] > watch.launch->time) continue;
        expectNear(probe.positions[i], platformProbe->positions[i] + Vector3(0.0f, ball->getRadius(), 0.0f));
    }
    EXPECT_EQ(l.transform().localPosition(), Vector3(0.0f, 0.0f, 1.0f));
}

}  // namespace
}  // namespace tw
