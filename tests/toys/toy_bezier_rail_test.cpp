/*
 * Builds rails in code, runs the ball along them and checks the launch a ride ends in. rail()
 * assembles the object while it is switched off and wakes it last; ride() puts the ball into the
 * trigger and steps until the launch is seen and the ball is free. The launch comes from watch,
 * which the fixture registers as ToyBase's observer.
 */
#include "toys/toy_bezier_rail.h"

#include "engine/base/vector_math.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/transform.h"
#include "tests/toys/launch_watch.h"
#include "tests/toys/toy_scene.h"
#include "toys/bezier_curve.h"
#include "toys/bezier_point.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw {
namespace {

using engine::Vector3;

using testing::expectNear;
using testing::LaunchWatch;

class ToyBezierRailTest : public testing::ToySceneTest {
protected:
    static constexpr Vector3 cStart{0.0f, 0.0f, 20.0f};

    ToyBezierRailTest() {
        CharaRecord medium;
        medium.size = BallSize::Medium;
        ball->setRumbletData(medium);
        ToyBase::setObserver(&watch);
    }
    // The observer is set on ToyBase itself and not on one toy, so it would outlast the fixture
    // and point at a destroyed watch.
    ~ToyBezierRailTest() override { ToyBase::setObserver(nullptr); }

    // A rail whose trigger sits on the first anchor; no anchors, no curve.
    ToyBezierRail& rail(std::vector<Vector3> anchors, float speed, Vector3 exitAngle, bool withCurve = true) {
        engine::SceneObject& object = scenes.createObject("Rail");
        // Kept off until the curve, trigger and settings are in place, since the rail already
        // checks Speed as it wakes.
        object.setActive(false);
        object.setTag("Toy");
        object.setLayer(11);
        object.transform().setPosition(cStart);
        if (withCurve) {
            engine::SceneObject& child = scenes.createObject("BezierCurve", &object.transform());
            curve = &child.addComponent<BezierCurve>();
            for (Vector3 at : anchors) curve->AddPointAt(at).handleStyle = HandleStyle::Broken;
        }
        object.addComponent<engine::BoxCollider>().setTrigger(true);
        ToyBezierRail& made = object.addComponent<ToyBezierRail>();
        made.Speed = speed;
        made.ExitAngle = exitAngle;
        object.setActive(true);
        return made;
    }
    // Shoots the ball into the rail's trigger and runs until it is free again.
    void ride(int frames = 600) {
        ball->setPos(cStart + Vector3(0.0f, 0.0f, 0.3f));
        // Both conditions are needed: the state is also None before the ball is caught, and at the
        // launch it is still Rail. The frame limit, 10 seconds by default, ends the loop when no
        // launch comes.
        for (int i = 0; i < frames && !(watch.launch && ball->getToyState() == ToyState::None); ++i) step();
    }

    LaunchWatch watch;
    BezierCurve* curve = nullptr;
};

TEST_F(ToyBezierRailTest, TheBallIsPulledInShrunkRiddenAndLaunchedAlongItsLastDirectionAtPower) {
    rail({cStart, cStart + Vector3(0.0f, 0.0f, 6.0f)}, 1.0f, Vector3(0.0f));
    ball->setPos(cStart + Vector3(0.0f, 0.0f, 0.3f));
    for (int i = 0; i < 3 && ball->getToyState() == ToyState::None; ++i) step();
    EXPECT_EQ(ball->getToyState(), ToyState::Rail);
    EXPECT_EQ(played("Tube"), 1);
    EXPECT_TRUE(ball->getComponent<engine::RigidBody>()->isKinematic());
    step(3);
    EXPECT_LT(ball->transform().localScale().x, 1.0f);

    ride();
    ASSERT_TRUE(watch.launch);
    expectNear(watch.launch->velocity, Vector3(0.0f, 0.0f, 8.0f));
    EXPECT_GT(watch.launch->position.z, cStart.z + 4.0f);  // the last sample, not the end anchor
    EXPECT_EQ(watch.launch->state, ToyState::Rail);        // freed a frame later
    EXPECT_EQ(ball->getToyState(), ToyState::None);
    EXPECT_EQ(ball->transform().localScale(), Vector3(1.0f));
    EXPECT_FALSE(ball->getComponent<engine::RigidBody>()->isKinematic());
}

TEST_F(ToyBezierRailTest, TheDefaultExitAngleLaunchesThirtyDegreesUp) {
    rail({cStart, cStart + Vector3(0.0f, 0.0f, 6.0f)}, 1.0f, Vector3(-30.0f, 0.0f, 0.0f));
    ride();
    ASSERT_TRUE(watch.launch);
    // The power of 8 split by 30 degrees: 8 * sin 30 = 4 up and 8 * cos 30 = 6.9282 forward.
    expectNear(watch.launch->velocity, Vector3(0.0f, 4.0f, 6.9282f));
}

TEST_F(ToyBezierRailTest, ACurveNoLongerThanSpeedLaunchesAtOnceFromItsStartInWorldAxes) {
    rail({cStart, cStart + Vector3(3.0f, 0.0f, 0.0f)}, 3.0f, Vector3(0.0f));
    ride();
    ASSERT_TRUE(watch.launch);
    expectNear(watch.launch->position, cStart);
    // The curve is 3 long at Speed 3, so there is no ride to take a heading from; the launch goes
    // along world z although the curve runs along x.
    expectNear(watch.launch->velocity, Vector3(0.0f, 0.0f, 8.0f));
}

TEST_F(ToyBezierRailTest, SamplesStuckOnTheEndAnchorKeepTheLastHeading) {
    // Fine length samples make the ten-sample shares add up to less than 1:
    // the last samples all give the end anchor.
    rail({cStart, cStart + Vector3(4.0f, 0.0f, 4.0f)}, 0.01f, Vector3(0.0f));
    (*curve)[0]->setHandle2(Vector3(0.0f, 0.0f, 4.0f));
    curve->resolution = 200;
    ride(3000);
    ASSERT_TRUE(watch.launch);
    // The curve leaves along z and arrives along x, so the last true heading gives nearly all 8 on
    // x. The straight line between the anchors would give 8 * 0.707 = 5.66, and a lost heading
    // falling back to world z about 0.
    EXPECT_GT(watch.launch->velocity.x, 7.5f);
}

TEST_F(ToyBezierRailTest, WithoutACurveOrAnchorsTheBallFliesOnSilently) {
    for (bool withCurve : {false, true}) {
        SCOPED_TRACE(withCurve);
        ToyBezierRail& none = rail({}, 1.0f, Vector3(0.0f), withCurve);
        EXPECT_EQ(none.startBind(*ball, -1, -1), ToyState::None);
        EXPECT_EQ(played("Tube"), 0);
        scenes.destroy(none.sceneObject());
        step();
    }
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains("[ToyBezierRail] No Bezier Curve is found."));
}

TEST_F(ToyBezierRailTest, ASpeedOfZeroWarnsAndRidesAtOne) {
    ToyBezierRail& still = rail({cStart, cStart + Vector3(0.0f, 0.0f, 6.0f)}, 0.0f, Vector3(0.0f));
    EXPECT_EQ(still.Speed, 1.0f);
    EXPECT_TRUE(log.contains("[ToyBezierRail] Rail has Speed 0; it rides at 1"));
    ride();
    EXPECT_TRUE(watch.launch);
}

TEST_F(ToyBezierRailTest, ABallDestroyedOnTheRailEndsTheRide) {
    rail({cStart, cStart + Vector3(0.0f, 0.0f, 6.0f)}, 0.5f, Vector3(0.0f));
    ball->setPos(cStart);
    // Long enough for the ride to begin but not to end, so the ball is lost on the way and the 60
    // frames after must bring no launch.
    step(10);
    ball->destroy();
    step(60);
    EXPECT_FALSE(watch.launch);
}

}  // namespace
}  // namespace tw
