/*
 * Binds the ball to activators and follows what a bind sets off: the door's controller starts, a
 * sound plays, the world's gimmick flag rises and the ball's return point moves. Without the hold
 * all of that has happened when startBind returns. With it the ball waits and is launched again,
 * and the flag and return point follow a frame later. The launch is read from the watch and the
 * flight from the probe.
 */
#include "toys/toy_activator.h"

#include "core/world.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "tests/toys/launch_watch.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>

#include <functional>

namespace tw {
namespace {

using engine::Vector3;
using testing::expectNear;

class ToyActivatorTest : public testing::ToyLaunchTest {
protected:
    ToyActivator& activator(std::function<void(ToyActivator&)> setup, float yaw = 0.0f, float x = 0.0f) {
        return placeWith<ToyActivator>("Activator", Vector3(x, 1.0f, 10.0f), [&](engine::SceneObject& root) {
            root.transform().setLocalRotation(engine::euler(0.0f, yaw, 0.0f));
            setup(*root.getComponent<ToyActivator>());
        });
    }
    UIController& door(ToyActivator& a) {
        return *a.transform().find("Door")->sceneObject().getComponent<UIController>();
    }
    World& world() { return *ball->getWorld(); }
    // An offset in the activator's own frame, turned into world space: one ball radius up and
    // `side` along its forward axis. For an unturned activator at z 10, side -2 gives z 8, behind
    // it, and 2 gives z 12.
    Vector3 returnPoint(const ToyActivator& a, float side) {
        return a.transform().position() +
               engine::rotate(a.transform().rotation(), Vector3(0.0f, ball->getRadius(), side));
    }

    testing::LogTimes times;
};

TEST_F(ToyActivatorTest, WithoutTheHoldEverythingHappensInsideTheBind) {
    ToyActivator& a = activator([](ToyActivator& t) {
        t.ActivateGimmickTime = true;
        t.ChangeLastPosition = true;
    });
    EXPECT_FALSE(door(a).isPlaying());
    EXPECT_EQ(a.startBind(*ball, -1, -1), ToyState::None);
    EXPECT_TRUE(door(a).isPlaying());
    EXPECT_EQ(played("Switch"), 1);
    EXPECT_TRUE(world().isMovingGimmick());
    expectNear(ball->getLastPos(), returnPoint(a, -2.0f));  // z 0: behind
    EXPECT_FALSE(log.contains("mTargetController is empty"));
}

TEST_F(ToyActivatorTest, TheHoldReshootsInTheActivatorsFrameThenKeepsTheShotAndMovesTheReturnPoint) {
    struct Case {
        Vector3 velocity;
        bool dash;
        float side;
    };
    // n turns each activator a quarter further and moves it 10 along x, so a velocity left in
    // world axes would fail from the second case on.
    int n = 0;
    // The sign of z picks the side of the return point, with 0 counted as behind, and the dash
    // effect shows at z 12 but not at 10.
    for (const Case& c :
         {Case{Vector3(0.0f), false, -2.0f}, Case{Vector3(0.0f, 2.0f, 10.0f), false, 2.0f},
          Case{Vector3(0.0f, 2.0f, 12.0f), true, 2.0f}, Case{Vector3(1.0f, 2.0f, -3.0f), false, -2.0f}}) {
        SCOPED_TRACE(::testing::Message() << "ReshootVelocity z " << c.velocity.z);
        ToyActivator& a = activator(
            [&](ToyActivator& t) {
                t.IsPauseRumblet = true;
                t.PauseFrame = 0.5f;
                t.ReshootVelocity = c.velocity;
                t.ActivateGimmickTime = true;
                t.GimmickTime = 1.0f;
                t.ChangeLastPosition = true;
            },
            90.0f * float(n), 10.0f * float(n));
        ++n;
        // 1.5 seconds outlast the GimmickTime of 1, so the flag is down again before the next hold
        // is checked.
        step(90);  // the last case's gimmick time runs out
        ASSERT_FALSE(world().isMovingGimmick());
        // Assigning in place clears the earlier launch while the observer pointer registered with
        // ToyBase stays valid.
        watch = testing::LaunchWatch(&probe);
        log.clear();
        ball->setPos(a.transform().position());
        ball->setLastPositionDirect(Vector3(0.0f));
        const float bound = engine::Time::time();
        ASSERT_EQ(a.startBind(*ball, -1, -1), ToyState::Wait);
        ball->fixRigidBody();
        EXPECT_TRUE(door(a).isPlaying());
        for (int i = 0; i < 60 && !watch.launch; ++i) {
            step();
            EXPECT_FALSE(world().isMovingGimmick());
            if (!watch.launch) {
                EXPECT_EQ(ball->getPos(), a.transform().position());
            }
        }
        ASSERT_TRUE(watch.launch);
        EXPECT_NEAR(watch.launch->time - bound, 0.5f, 1.0f / 60.0f + 1e-4f);
        expectNear(watch.launch->velocity, engine::rotate(a.transform().rotation(), c.velocity), 2e-3f);
        expectNear(watch.launch->angularVelocity, engine::rotate(a.transform().rotation(), Vector3(-3.0f, 0.0f, 0.0f)));
        EXPECT_EQ(log.contains("[ToyActivator] Activator shows the dash effect"), c.dash);
        EXPECT_EQ(ball->getLastPos(), Vector3(0.0f));
        step();
        EXPECT_TRUE(world().isMovingGimmick());
        expectNear(ball->getLastPos(), returnPoint(a, c.side));
        // With the step above, these frames span about 0.067 s, which gives the probe the two 0.02
        // s samples after the launch that the flight check needs.
        step(3);
        watch.expectFlightFromLaunchPose(engine::Physics::gravity());
        ball->fixRigidBody();
        scenes.destroy(a.transform().root().sceneObject());
    }
}

TEST_F(ToyActivatorTest, ActiveOnlyOnceFiresOnceForLife) {
    for (bool once : {false, true}) {
        SCOPED_TRACE(once);
        ToyActivator& a = activator([&](ToyActivator& t) { t.ActiveOnlyOnce = once; });
        sounds();
        for (int shot = 0; shot < 3; ++shot) {
            (void)a.startBind(*ball, -1, -1);
            manager().releaseAllToy();
        }
        // releaseAllToy() frees the ordinary activator after each shot, but one with
        // ActiveOnlyOnce stays bound through it, so its second and third binds are refused.
        EXPECT_EQ(played("Switch"), once ? 1 : 3);
        EXPECT_EQ(a.isBound(), once);
    }
}

TEST_F(ToyActivatorTest, TargetsWithoutAControllerAreSkippedAndNoneAtAllIsWarned) {
    engine::SceneObject& plain = scenes.createObject("Plain");
    // plain goes in ahead of the template's own door, so reaching the door shows that the search
    // goes on past an object without a controller.
    ToyActivator& mixed = activator([&](ToyActivator& t) { t.Targets.insert(t.Targets.begin(), &plain); });
    EXPECT_EQ(mixed.targetControllers().size(), 1u);
    (void)mixed.startBind(*ball, -1, -1);
    EXPECT_TRUE(door(mixed).isPlaying());
    EXPECT_FALSE(log.contains("mTargetController is empty"));

    ToyActivator& bare = activator([&](ToyActivator& t) { t.Targets = {&plain, nullptr}; });
    EXPECT_TRUE(log.contains("[ToyActivator] Activator has an empty Targets entry 1; it is skipped"));
    manager().releaseAllToy();
    sounds();
    (void)bare.startBind(*ball, -1, -1);
    EXPECT_TRUE(log.contains("mTargetController is empty"));
    EXPECT_EQ(played("Switch"), 1);  // the rest of the activation goes on
}

}  // namespace
}  // namespace tw
