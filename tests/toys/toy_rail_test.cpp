/*
 * Checks a pair of rails, of which the entry rail takes the ball, carries it along its track at 12
 * units a second and launches it at the end. The fixture builds the pair with a chosen track
 * length, yaw and arm pitch; touch() then binds the ball by part code and notes the time, and
 * run() steps until the launch is in the world. The tests work out the expected times from that
 * moment: first the approach, then the ride. The other rail of the pair lets the ball fly on.
 */
#include "toys/toy_rail.h"

#include "engine/base/quaternion_math.h"
#include "engine/base/time.h"
#include "engine/base/vector_math.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "tests/toys/launch_watch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

using engine::Vector3;
using testing::expectNear;

// The launch in the rail's frame: (0, 0, 8) tilted 55 degrees up.
const Vector3 cLaunch(0.0f, 8.0f * std::sin(glm::radians(55.0f)), 8.0f * std::cos(glm::radians(55.0f)));

class ToyRailTest : public testing::ToyLaunchTest {
protected:
    // The pair at the origin: the entry rail turned by railYaw, its arm
    // pitched by armPitch on it, its track lengthFactor long.
    ToyRail& rails(float lengthFactor, float railYaw = 0.0f, float armPitch = 0.0f) {
        ToyRail& entry = placeWith<ToyRail>("RailPair", Vector3(0.0f), [&](engine::SceneObject& pair) {
            engine::Transform& in = *pair.transform().find("RailIn");
            in.setLocalRotation(engine::euler(0.0f, railYaw, 0.0f));
            in.find("RailArm")->setLocalRotation(engine::euler(armPitch, 0.0f, 0.0f));
            // The z scale sets the length of the track: a factor of 10 puts 8.4 units between its
            // start and its end.
            in.find("RailArm/RailLong")->setLocalScale(Vector3(1.0f, 1.0f, lengthFactor));
        });
        // exit is null until rails() has run, and each call points it at the newly built pair.
        exit = entry.transform().parent()->find("RailOut")->sceneObject().getComponent<ToyRail>();
        return entry;
    }
    // Binds as the ball does on a touch of the arm (1) or the body (0).
    void touch(ToyRail& rail, Vector3 at, int part) {
        ball->setPos(at);
        bindTime = engine::Time::time();
        // A failed ASSERT leaves this helper but not the test that called it, so the callers check
        // for a launch themselves.
        ASSERT_EQ(rail.startBind(*ball, part, -1), ToyState::Rail);
    }
    void run(int frames = 600) {
        for (int i = 0; i < frames && !(watch.launch && probe.positions.size() > watch.launch->step + 1); ++i) step();
    }
    // Distance of p from the line through a and b.
    static float offLine(Vector3 p, Vector3 a, Vector3 b) {
        // Projects p - a onto b - a and measures the distance to the foot point. The line is not
        // cut off at its ends, and a and b must differ or the division is by zero.
        return engine::distance(p, a + (b - a) * (engine::dot(p - a, b - a) / engine::lengthSquared(b - a)));
    }

    ToyRail* exit = nullptr;
    float bindTime = 0.0f;
};

TEST_F(ToyRailTest, AnArmHitJoinsTheNearestTrackPointAtOnceAndABodyHitHopsOntoTheStart) {
    struct Case {
        const char* what;
        int part;
        Vector3 from;
        Vector3 target;
        float approach;  // seconds
        float hop;
    };
    // At z 5 the nearest track point is straight across from the ball; at z -1 the track has not
    // begun, so the start is the nearest. A body hit from that same place also goes to the start,
    // but in a hop 2 units high that takes 0.4 s and not 0.1 s.
    const Vector3 start(0.0f, 0.75f, 0.827f);
    for (const Case& c :
         {Case{"arm beside the middle", 1, Vector3(0.5f, 0.75f, 5.0f), Vector3(0.0f, 0.75f, 5.0f), 0.1f, 0.0f},
          Case{"arm behind the start", 1, Vector3(0.5f, 0.75f, -1.0f), start, 0.1f, 0.0f},
          Case{"body", 0, Vector3(0.5f, 0.75f, -1.0f), start, 0.4f, 2.0f}}) {
        SCOPED_TRACE(c.what);
        ToyRail& rail = rails(10.0f);
        watch = testing::LaunchWatch(&probe);
        probe.clear();
        sounds();
        touch(rail, c.from, c.part);
        EXPECT_EQ(played("Rumbball"), 1);
        run();
        ASSERT_TRUE(watch.launch);
        float highest = 0.0f;
        std::optional<float> onTrack;
        for (std::size_t i = 0; i < watch.launch->step; ++i) {
            const Vector3 p = probe.positions[i];
            // The first sample on the track's line marks the end of the approach. One step of 0.02
            // s is taken off its time, as the ball may already have ridden for a step.
            if (!onTrack && offLine(p, start, rail.getEndPos()) < 1e-4f && engine::distance(p, c.from) > 1e-4f) {
                onTrack = probe.times[i] - 0.02f;
                expectNear(p, c.target, 12.0f * 0.021f);  // reached, or one ride step on
            }
            if (!onTrack) highest = std::max(highest, p.y - 0.75f);
        }
        ASSERT_TRUE(onTrack);
        EXPECT_NEAR(*onTrack - bindTime, c.approach, 0.021f);
        EXPECT_NEAR(highest, c.hop, 0.01f);
        EXPECT_EQ(ball->getToyState(), ToyState::None);
        ball->fixRigidBody();
        scenes.destroy(rail.transform().root().sceneObject());
        step();
    }
}

TEST_F(ToyRailTest, TheRideFollowsTheArmAndLaunchesAtTheEndInTheRailsFrame) {
    ToyRail& rail = rails(10.0f, 90.0f, -20.0f);
    EXPECT_NEAR(engine::distance(rail.getStartPos(), rail.getEndPos()), 8.4f, 1e-4f);
    touch(rail, rail.getStartPos(), 1);
    run();
    ASSERT_TRUE(watch.launch);
    expectNear(watch.launch->position, rail.getEndPos());
    // 0.1 s of approach and 8.4 / 12 = 0.7 s of ride make 0.8 s, with two fixed steps of
    // tolerance.
    EXPECT_NEAR(watch.launch->time - bindTime, 0.1f + 8.4f / 12.0f, 0.041f);
    // The arm's pitch plays no part in the launch. cLaunch is about (0, 6.55, 4.59), and the
    // rail's yaw of 90 turns it into about (4.59, 6.55, 0).
    expectNear(watch.launch->velocity, engine::rotate(engine::euler(0.0f, 90.0f, 0.0f), cLaunch), 2e-3f);
    expectNear(watch.launch->angularVelocity, engine::rotate(engine::euler(0.0f, 90.0f, 0.0f), Vector3(10.0f, 0.0f, 0.0f)));
    watch.expectFlightFromLaunchPose(engine::Physics::gravity());
    EXPECT_TRUE(rail.isBound());
}

TEST_F(ToyRailTest, AnEntryAtTheEndLaunchesAtOnceWithoutNaN) {
    ToyRail& rail = rails(1.0f);
    // A hit 3 units past the end joins at the end itself, so the remaining ride has length zero
    // and the launch follows right after the approach.
    touch(rail, rail.getEndPos() + Vector3(0.0f, 0.0f, 3.0f), 1);
    run();
    ASSERT_TRUE(watch.launch);
    expectNear(watch.launch->position, rail.getEndPos());
    EXPECT_NEAR(watch.launch->time - bindTime, 0.1f, 0.021f);
    // One sum is enough for the three components, as a NaN or an infinity in one of them makes the
    // sum non-finite too.
    EXPECT_TRUE(std::isfinite(watch.launch->velocity.x + watch.launch->velocity.y + watch.launch->velocity.z));
    expectNear(watch.launch->velocity, cLaunch, 2e-3f);
}

TEST_F(ToyRailTest, ATrackPastSixtyUnitsLaunchesAtFiveSecondsShortOfItsEnd) {
    ToyRail& rail = rails(80.0f);
    touch(rail, rail.getStartPos(), 1);
    run(800);
    ASSERT_TRUE(watch.launch);
    // The ride is capped at 5 s, which at 12 units a second is 60 units, so a longer track is left
    // before its end.
    EXPECT_NEAR(watch.launch->time - bindTime, 0.1f + 5.0f, 0.041f);
    EXPECT_GT(engine::distance(watch.launch->position, rail.getEndPos()), 5.0f);
}

TEST_F(ToyRailTest, ThePairedRailLeavesTheBallFlyingAndStaysBoundUntilTheRest) {
    rails(10.0f);
    // The partner binds and yet answers None, since it does not take the ball. The second touch
    // meets a bound rail, so Pass is noted just once.
    EXPECT_EQ(exit->startBind(*ball, 0, -1), ToyState::None);
    EXPECT_TRUE(exit->isBound());
    EXPECT_EQ(exit->startBind(*ball, 0, -1), ToyState::None);
    EXPECT_EQ(played("Rumbball"), 0);
    EXPECT_EQ(std::count(watch.acts.begin(), watch.acts.end(), ToyAct::Pass), 1);
    manager().releaseAllToy();
    EXPECT_FALSE(exit->isBound());
}

}  // namespace
}  // namespace tw
