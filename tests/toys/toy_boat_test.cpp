/*
 * Checks a toy boat that takes the ball on board, carries it to a landing and throws it off there,
 * then returns to its berth once the toys are released. The fixture builds a route with a chosen
 * distance, speed and turn, and puts a probe on the hull to record its position at the fixed
 * steps. The tests compare that record with the ball's own probe, the launch noted by the watch
 * and the times of log messages. The boat has to be set up first; sail() or a test's own loop then
 * drives the steps.
 */
#include "toys/toy_boat.h"

#include "engine/base/quaternion_math.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "tests/toys/launch_watch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tw {
namespace {

using engine::Vector3;
using testing::expectNear;

class ToyBoatTest : public testing::ToyLaunchTest {
protected:
    // A route whose landing is at `landing`, the boat at `berth` from it.
    ToyBoat& boat(Vector3 landing, Vector3 berth, float speed, engine::Quaternion turn = engine::identityRotation()) {
        ToyBoat& made = placeWith<ToyBoat>("Boat", landing, [&](engine::SceneObject& route) {
            engine::Transform& hull = *route.transform().find("Boat");
            // The berth is local to the route, so local zero is the landing itself: a landing at z
            // 30 with a berth of z -18 starts the boat at world z 12.
            hull.setLocalPosition(berth);
            hull.setLocalRotation(turn);
            hull.sceneObject().getComponent<ToyBoat>()->Speed = speed;
        });
        boatProbe = &made.sceneObject().addComponent<testing::FixedStepProbe>();
        return made;
    }
    // Binds the boat and steps until the world has taken the launch.
    void sail(ToyBoat& b, int frames = 600) {
        ball->setPos(b.transform().position() + Vector3(0.0f, 0.3f, 0.0f));
        // The launch alone does not end the loop. The ball's probe must also hold a sample past
        // the launch step, so that there is some flight to compare afterwards.
        for (int i = 0; i < frames && !(watch.launch && probe.positions.size() > watch.launch->step + 1); ++i)
            step();
    }

    testing::FixedStepProbe* boatProbe = nullptr;
    testing::LogTimes times;
};

TEST_F(ToyBoatTest, ACrossingTakesDistanceOverSpeedEasedInAndOutAndLaunchesInTheBoatsAxes) {
    struct Case {
        float distance, speed;
        Vector3 turn;  // the boat's Euler angles
    };
    int n = 0;
    for (const Case& c : {Case{18.0f, 9.0f, Vector3(0.0f)}, Case{8.0f, 2.0f, Vector3(0.0f, 30.0f, 20.0f)}}) {
        SCOPED_TRACE(::testing::Message() << "distance " << c.distance << " Speed " << c.speed);
        const Vector3 landing(40.0f * float(n++), 0.0f, 30.0f);
        const Vector3 berth(0.0f, 0.0f, -c.distance);
        ToyBoat& b = boat(landing, berth, c.speed, engine::euler(c.turn));
        // Without a fresh watch the launch of the previous case would still be set, and sail()
        // would stop before its first step.
        watch = testing::LaunchWatch(&probe);
        ball->setCharaState(CharaState::Shoot);
        sail(b);
        ASSERT_TRUE(watch.launch);
        const std::optional<float> departure = times.timeOf("[ToyBoat] Boat sets sail");
        ASSERT_TRUE(departure);
        // 18 units at speed 9 give 2 s, 8 units at speed 2 give 4 s. The launch may come up to one
        // fixed step of 0.02 s late, but not early.
        const float crossing = c.distance / c.speed;
        EXPECT_GE(watch.launch->time - *departure, crossing - 1e-4f);
        EXPECT_LE(watch.launch->time - *departure, crossing + 0.02f + 1e-4f);
        // The easing covers an eighth of the way in the first quarter of the time and half of it
        // by the middle. In the 18-unit case the boat is expected at z 14.25 after 0.5 s; at
        // constant speed it would be at 16.5.
        for (const auto& [share, way] : {std::pair{0.25f, 0.125f}, std::pair{0.5f, 0.5f}}) {
            const std::optional<Vector3> at = boatProbe->writtenAt(*departure + share * crossing);
            ASSERT_TRUE(at);
            expectNear(*at, landing + berth * (1.0f - way));
        }
        // Seated on its radius along world up, however the boat turns.
        for (std::size_t i = 0; i < boatProbe->times.size(); ++i) {
            if (boatProbe->times[i] <= *departure + 0.02f) continue;
            if (boatProbe->times[i] > watch.launch->time + 0.021f) break;
            // The ball's probe may hold samples from before this boat was made, so the two records
            // are paired by equal time and not by index.
            const std::size_t j =
                std::size_t(std::find(probe.times.begin(), probe.times.end(), boatProbe->times[i]) -
                            probe.times.begin());
            ASSERT_LT(j, probe.positions.size());
            expectNear(probe.positions[j], boatProbe->positions[i] + Vector3(0.0f, ball->getRadius(), 0.0f));
        }
        expectNear(watch.launch->velocity, engine::rotate(engine::euler(c.turn), Vector3(0.0f, 5.0f, 5.0f)), 2e-3f);
        expectNear(watch.launch->angularVelocity, engine::rotate(engine::euler(c.turn), Vector3(-3.0f, 0.0f, 0.0f)));
        watch.expectFlightFromLaunchPose(engine::Physics::gravity());
        EXPECT_EQ(played("Boat"), 1);
        EXPECT_EQ(ball->getToyState(), ToyState::None);

        // At rest: the boat sails back and ends exactly at its berth.
        ball->fixRigidBody();
        // The release is what sends the boat home. Five frames beyond the crossing time leave room
        // for the last step, and the berth must then be met exactly.
        manager().releaseAllToy();
        step(int(crossing * 60.0f) + 5);
        EXPECT_EQ(b.transform().localPosition(), berth);
        EXPECT_TRUE(log.contains("[ToyBoat] Boat is back at its berth"));
        log.clear();
    }
}

TEST_F(ToyBoatTest, AMovingParentCarriesTheRoute) {
    ToyBoat& b = boat(Vector3(0.0f, 0.0f, 30.0f), Vector3(0.0f, 0.0f, -9.0f), 9.0f);
    engine::Transform& route = *b.transform().parent();
    ball->setPos(b.transform().position() + Vector3(0.0f, 0.3f, 0.0f));
    // The route drifts 0.05 a frame, about 3 units during the 1 s crossing, so a landing point
    // fixed at departure would miss by far more than the 0.1 allowed below.
    for (int i = 0; i < 200 && !watch.launch; ++i) {
        route.setPosition(route.position() + Vector3(0.05f, 0.0f, 0.0f));
        step();
    }
    ASSERT_TRUE(watch.launch);
    // The last sail step stops a little short of the landing, which has moved along.
    expectNear(watch.launch->position, route.position() + Vector3(0.0f, ball->getRadius(), 0.0f), 0.1f);
}

TEST_F(ToyBoatTest, BoundAgainWhileSailingBackTheCrossingAloneMovesTheBoat) {
    ToyBoat& b = boat(Vector3(0.0f, 0.0f, 30.0f), Vector3(0.0f, 0.0f, -18.0f), 9.0f);
    sail(b);
    ASSERT_TRUE(watch.launch);
    ball->fixRigidBody();
    manager().releaseAllToy();
    step(30);  // half way back
    ball->setCharaState(CharaState::Shoot);
    ASSERT_EQ(b.startBind(*ball, -1, -1), ToyState::Lift);
    ball->fixRigidBody();
    watch = testing::LaunchWatch(&probe);
    // Samples from the first crossing and the way back would break the checks below, so the record
    // starts over with the boat part way home.
    boatProbe->clear();
    for (int i = 0; i < 300 && !watch.launch; ++i) step();
    ASSERT_TRUE(watch.launch);
    // Still while the ball is seated, then back at the route's start and
    // heading for the landing at every step: a sail back would pull it away.
    const auto start =
        std::find_if(boatProbe->positions.begin(), boatProbe->positions.end(), [](Vector3 p) { return p.z == 12.0f; });
    // The start is 30 - 18 = 12 and is compared exactly, so the boat has to be put right on it
    // when the crossing begins. If it were not found, start + 1 below would step past the end.
    ASSERT_NE(start, boatProbe->positions.end());
    for (auto p = boatProbe->positions.begin(); p != start; ++p) EXPECT_EQ(*p, boatProbe->positions.front());
    for (auto p = start + 1; p != boatProbe->positions.end(); ++p) EXPECT_GE(p->z, (p - 1)->z);
    step(60);
    expectNear(b.transform().localPosition(), Vector3(0.0f), 0.2f);  // it waits near the landing
}

}  // namespace
}  // namespace tw
