/*
 * Steps a PhysicsWorld directly and checks the contact events it returns: Enter, Stay and Exit for
 * collisions and triggers, which pairs report, and how events are ordered. A touching pair yields
 * one event for each side, so the tests usually filter by one collider before counting phases.
 * Changes to poses, layers or colliders show up in the events of the next step. That is why the
 * tests make a change, step once and then look.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "tests/engine/physics/physics_test_scene.h"

namespace engine {
namespace {

using test::addBall;
using test::addFloor;
using test::stepFor;

// Events seen by one collider, in step order.
std::vector<ContactEvent> eventsOf(const std::vector<ContactEvent>& events, ColliderId collider) {
    std::vector<ContactEvent> mine;
    // Matches the collider whose side the event is told from, not the other one, so a pair counts
    // once here. Copying keeps the step order, which the checks on first and last events depend
    // on.
    std::copy_if(events.begin(), events.end(), std::back_inserter(mine),
                 [collider](const ContactEvent& e) { return e.collider == collider; });
    return mine;
}

int countPhase(const std::vector<ContactEvent>& events, ContactPhase phase) {
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [phase](const ContactEvent& e) { return e.phase == phase; }));
}

TEST(PhysicsWorldContact, CollisionEntersOnceStaysEveryStepAndExitsOnce) {
    PhysicsWorld world;
    const ColliderId floor = addFloor(world);
    // The ball's lowest point is 0.5 above the floor, so the first steps give no events and the
    // Enter falls inside the loop.
    const test::Ball ball = addBall(world, {0.0f, 1.0f, 0.0f});

    int stays = 0;
    int touchingSteps = 0;
    std::vector<ContactEvent> ballEvents;
    for (int i = 0; i < 60; ++i) {
        const std::vector<ContactEvent> events = world.step(0.02f);
        const auto mine = eventsOf(events, ball.collider);
        ballEvents.insert(ballEvents.end(), mine.begin(), mine.end());
        if (!mine.empty()) ++touchingSteps;
        stays += countPhase(mine, ContactPhase::Stay);
        // Each side hears of the same pair in the same step.
        EXPECT_EQ(eventsOf(events, floor).size(), mine.size());
    }
    ASSERT_FALSE(ballEvents.empty());
    const ContactEvent& enter = ballEvents.front();
    EXPECT_EQ(enter.phase, ContactPhase::Enter);
    EXPECT_EQ(enter.kind, ContactKind::Collision);
    EXPECT_EQ(enter.otherCollider, floor);
    EXPECT_EQ(enter.owner, 2u);
    EXPECT_EQ(enter.otherOwner, 1u);
    EXPECT_EQ(enter.body, ball.body);
    // The floor was created without a body, so the id for its side is empty.
    EXPECT_FALSE(enter.otherBody);
    ASSERT_GE(enter.contactCount, 1);
    EXPECT_NEAR(enter.contacts[0].normal.y, 1.0f, 1e-4f);  // from the floor toward the ball
    EXPECT_NEAR(enter.contacts[0].point.y, 0.0f, 0.05f);
    EXPECT_EQ(countPhase(ballEvents, ContactPhase::Enter), 1);
    // The first touching step reports Enter and each later one reports Stay, with no Exit while
    // the ball rests. For example, 40 touching steps must hold 39 stays.
    EXPECT_EQ(stays, touchingSteps - 1);

    const auto floorSide = eventsOf(world.step(0.02f), floor);
    ASSERT_EQ(floorSide.size(), 1u);
    EXPECT_EQ(floorSide[0].phase, ContactPhase::Stay);
    EXPECT_NEAR(floorSide[0].contacts[0].normal.y, -1.0f, 1e-4f);  // from the ball toward the floor

    // Lifting the ball by its pose ends the contact, but the Exit arrives with the next step and
    // carries no contact points. The step after that must be silent.
    world.setPose(ball.body, {.position = {0.0f, 5.0f, 0.0f}});
    const auto left = eventsOf(world.step(0.02f), ball.collider);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].phase, ContactPhase::Exit);
    EXPECT_EQ(left[0].contactCount, 0);
    EXPECT_TRUE(eventsOf(world.step(0.02f), ball.collider).empty());
}

TEST(PhysicsWorldContact, ABallGlidingPastAWallCollidesOnlyWithinAMillimetre) {
    struct Case {
        float gap;  // between the ball's surface and the wall, negative when sunk in
        bool touches;
    };
    // The rows lie on both sides of 1 mm: a gap of 2 mm stays silent and 0.5 mm touches.
    const Case cases[] = {{0.01f, false}, {0.002f, false}, {0.0005f, true}, {0.0f, true}, {-0.002f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        PhysicsWorld world;
        // The ball must keep its height and glide straight along the wall.
        world.setGravity(glm::vec3(0.0f));
        // Its face toward the ball is z = 0.5, from x = -5 to 5; the ball starts
        // beside it (running at its end would deflect it before it touched).
        const ColliderId wall = world.createCollider({}, {.shape = Box{{10.0f, 2.0f, 1.0f}}, .owner = 1});
        // The wall's face at 0.5 plus the ball's radius of 0.5 gives 1.0, so the gap added to z is
        // exactly the space between the surfaces.
        const BodyId body = world.createBody({.position = {0.0f, 0.0f, 1.0f + c.gap}, .velocity = {4.0f, 0.0f, 0.0f}});
        const ColliderId ball = world.createCollider(body, {.shape = Sphere{0.5f}, .owner = 2});

        std::vector<ContactPhase> phases;
        for (int i = 0; i < 100; ++i) {  // 8 m: past the wall's far end
            for (const ContactEvent& e : eventsOf(world.step(0.02f), ball)) {
                EXPECT_EQ(e.otherCollider, wall);
                phases.push_back(e.phase);
                for (int k = 0; k < e.contactCount; ++k) {
                    // Each reported contact must itself lie within the 1 mm limit, so a pair is
                    // not kept alive by a wider gap.
                    EXPECT_LE(e.contacts[k].separation, 0.001f);
                    EXPECT_NEAR(e.contacts[k].normal.z, 1.0f, 1e-3f);
                }
            }
        }
        if (!c.touches) {
            EXPECT_TRUE(phases.empty());
            continue;
        }
        ASSERT_GE(phases.size(), 3u);
        EXPECT_EQ(phases.front(), ContactPhase::Enter);
        EXPECT_EQ(phases.back(), ContactPhase::Exit);
        // Everything between the first Enter and the last Exit has to be a Stay; a contact that
        // flickered would put other phases in the middle.
        EXPECT_EQ(std::count(phases.begin(), phases.end(), ContactPhase::Stay),
                  static_cast<long>(phases.size()) - 2);
    }
}

TEST(PhysicsWorldContact, KinematicBodyEntersStaysInAndLeavesATrigger) {
    PhysicsWorld world;
    const ColliderId zone = world.createCollider(
        {}, {.shape = Box{{2.0f, 2.0f, 2.0f}}, .isTrigger = true, .owner = 10});
    const BodyId mover = world.createBody({.position = {-3.0f, 0.0f, 0.0f}, .isKinematic = true, .owner = 20});
    const ColliderId moverShape = world.createCollider(mover, {.shape = Sphere{0.5f}, .owner = 20});

    std::vector<ContactPhase> zoneSaw;
    for (int i = 1; i <= 60; ++i) {
        // The pose is set before each step, so the events belong to the new position. The zone's
        // half width of 1 plus the radius of 0.5 gives contact from x = -1.5, reached at i = 15,
        // to x = 1.5, reached at i = 45.
        world.setPose(mover, {.position = {-3.0f + 0.1f * static_cast<float>(i), 0.0f, 0.0f}});
        for (const ContactEvent& e : world.step(0.02f)) {
            EXPECT_EQ(e.kind, ContactKind::Trigger);
            // Holds for both sides of the pair: trigger events carry no contact points.
            EXPECT_EQ(e.contactCount, 0);
            if (e.collider == zone) {
                EXPECT_EQ(e.otherCollider, moverShape);
                EXPECT_EQ(e.otherOwner, 20u);
                zoneSaw.push_back(e.phase);
            }
        }
    }
    // Overlapping from x = -1.5 to 1.5: 30 steps of 0.1.
    ASSERT_GE(zoneSaw.size(), 29u);
    // The zone is left well before the loop ends at x = 3, so the Exit is already in the list. The
    // size check above allows for rounding at the two edges.
    EXPECT_EQ(zoneSaw.front(), ContactPhase::Enter);
    EXPECT_EQ(zoneSaw.back(), ContactPhase::Exit);
    EXPECT_EQ(std::count(zoneSaw.begin(), zoneSaw.end(), ContactPhase::Enter), 1);
    EXPECT_EQ(std::count(zoneSaw.begin(), zoneSaw.end(), ContactPhase::Exit), 1);
    EXPECT_EQ(std::count(zoneSaw.begin(), zoneSaw.end(), ContactPhase::Stay),
              static_cast<long>(zoneSaw.size()) - 2);
}

TEST(PhysicsWorldContact, OnlyPairsThatCanReportRaiseEvents) {
    PhysicsWorld world;
    addFloor(world);
    // A static trigger in the floor, a kinematic sphere resting on it: neither pair is reportable.
    world.createCollider({}, {.shape = Box{{2.0f, 2.0f, 2.0f}}, .isTrigger = true});
    // The sphere reaches 0.1 into the floor, so the pair does overlap, and at x = 5 it is clear of
    // the trigger box, which ends at x = 1.
    const BodyId still = world.createBody({.position = {5.0f, 0.4f, 0.0f}, .isKinematic = true});
    world.createCollider(still, {.shape = Sphere{0.5f}});

    EXPECT_TRUE(stepFor(world, 5).empty());
}

TEST(PhysicsWorldContact, CollisionMatrixSwitchesPairsOff) {
    PhysicsWorld world;
    addFloor(world, 9);
    const test::Ball ball = addBall(world, {0.0f, 0.6f, 0.0f}, 2, 12);
    EXPECT_TRUE(world.layerCollision(9, 12));

    world.setLayerCollision(12, 9, false);
    // The pair was set as (12, 9) and is read as (9, 12): the order of the two layers does not
    // matter. The next check shows that other pairs are untouched.
    EXPECT_FALSE(world.layerCollision(9, 12));
    EXPECT_TRUE(world.layerCollision(9, 9));
    EXPECT_TRUE(stepFor(world, 50).empty());
    // A ball held by the floor could not get here, so switching the pair off removes the contact
    // itself and not just its events.
    EXPECT_LT(world.pose(ball.body).position.y, -1.0f);

    world.setLayerCollision(9, 12, true);
    // The ball has fallen through, so it must be put back above the slab before it can touch it
    // again.
    world.setPose(ball.body, {.position = {0.0f, 0.6f, 0.0f}});
    EXPECT_FALSE(stepFor(world, 10).empty());
}

TEST(PhysicsWorldContact, DisabledOrDestroyedColliderVanishesWithoutAnExit) {
    struct Case {
        const char* name;
        void (*remove)(PhysicsWorld&, ColliderId);
    };
    // Both ways of removing the floor must look the same to the ball, so they share one test body.
    const Case cases[] = {
        {"disabled", [](PhysicsWorld& w, ColliderId c) { w.setEnabled(c, false); }},
        {"destroyed", [](PhysicsWorld& w, ColliderId c) { w.destroyCollider(c); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        const ColliderId floor = addFloor(world);
        const test::Ball ball = addBall(world, {0.0f, 0.5f, 0.0f});
        // Proves there was a contact to lose; without it, the silence after the removal would mean
        // nothing.
        ASSERT_FALSE(stepFor(world, 5).empty());

        c.remove(world, floor);
        EXPECT_TRUE(stepFor(world, 5).empty());
        // Five steps are 0.1 s, so a small drop of 0.05 is enough to show that the ball is no
        // longer held up.
        EXPECT_LT(world.pose(ball.body).position.y, 0.45f);  // it falls
    }
}

TEST(PhysicsWorldContact, ReenabledColliderEntersAgain) {
    PhysicsWorld world;
    const ColliderId floor = addFloor(world);
    const test::Ball ball = addBall(world, {0.0f, 0.5f, 0.0f});
    stepFor(world, 5);

    // Switched off and on with no step between. The pair still starts over: the ball gets one
    // Enter, not a Stay, and no Exit for the old contact.
    world.setEnabled(floor, false);
    world.setEnabled(floor, true);
    const auto mine = eventsOf(world.step(0.02f), ball.collider);
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].phase, ContactPhase::Enter);
}

TEST(PhysicsWorldContact, TurningIntoATriggerEndsTheCollisionAndStartsATriggerPair) {
    PhysicsWorld world;
    const ColliderId floor = addFloor(world);
    // Starts 1 cm deep in the floor, so the overlap is certain from the first step and still there
    // when the floor turns into a trigger.
    const test::Ball ball = addBall(world, {0.0f, 0.49f, 0.0f});
    stepFor(world, 3);

    world.setTrigger(floor, true);
    const auto mine = eventsOf(world.step(0.02f), ball.collider);
    // Unlike disabling, this change does report an Exit. One step ends the collision pair and
    // starts the trigger pair, and the trigger event comes first in the list.
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(mine[0].kind, ContactKind::Trigger);
    EXPECT_EQ(mine[0].phase, ContactPhase::Enter);
    EXPECT_EQ(mine[1].kind, ContactKind::Collision);
    EXPECT_EQ(mine[1].phase, ContactPhase::Exit);
}

TEST(PhysicsWorldContact, EventsAreSortedByOwnerThenCollider) {
    PhysicsWorld world;
    addFloor(world, 9, 5);
    addBall(world, {2.0f, 0.5f, 0.0f}, 7);
    addBall(world, {-2.0f, 0.5f, 0.0f}, 3);

    const std::vector<ContactEvent> events = world.step(0.02f);
    // Two balls on one floor make two touching pairs, and each pair reports once per side.
    ASSERT_EQ(events.size(), 4u);
    std::vector<std::uint64_t> owners;
    for (const ContactEvent& e : events) owners.push_back(e.owner);
    EXPECT_EQ(owners, (std::vector<std::uint64_t>{3, 5, 5, 7}));
    // The floor, owner 5, has two events. The ball of owner 3 comes first although it was created
    // after that of owner 7, so the result does not follow creation order.
    EXPECT_EQ(events[1].otherOwner, 3u);
    EXPECT_EQ(events[2].otherOwner, 7u);
}

}  // namespace
}  // namespace engine
