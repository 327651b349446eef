/*
 * Steps small worlds and compares velocities and poses with values worked out by hand. Single-step
 * tests pin down the integration rules for gravity, force modes, drag and spin, while longer runs
 * let contacts settle and use wider tolerances. Kinematic bodies are driven by setting a pose
 * before each step, and the step turns that move into the velocity they push with. The last test
 * runs one scene twice and demands identical results.
 */
#include <gtest/gtest.h>

#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/physics_world.h"
#include "tests/engine/physics/physics_test_scene.h"

namespace engine {
namespace {

using test::addBall;
using test::addFloor;
using test::stepFor;

TEST(PhysicsWorldSimulation, DroppedSphereComesToRestAndRaySeesTheFloor) {
    PhysicsWorld world;
    const ColliderId floor = addFloor(world);
    const test::Ball ball = addBall(world, {0.0f, 2.0f, 0.0f});

    stepFor(world, 150);

    const glm::vec3 centre = world.pose(ball.body).position;
    EXPECT_NEAR(centre.y, 0.5f, 0.02f);
    // Without rolling friction the landing may leave a creep of a millimetre a second.
    EXPECT_LT(glm::length(world.velocity(ball.body)), 2.0e-3f);

    // The ray starts inside the ball, which therefore does not count.
    const auto hit = world.raycast(centre, {0.0f, -1.0f, 0.0f}, 3.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, floor);
    EXPECT_EQ(hit->owner, 1u);
    EXPECT_NEAR(hit->normal.x, 0.0f, 1e-5f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-5f);
    EXPECT_NEAR(hit->normal.z, 0.0f, 1e-5f);
    EXPECT_NEAR(hit->point.y, 0.0f, 1e-4f);
    // Measured against the ball's actual centre rather than 0.5, so the settling error of up to
    // 0.02 does not loosen this check.
    EXPECT_NEAR(hit->distance, centre.y, 1e-4f);
}

TEST(PhysicsWorldSimulation, GravityDefaultsToEarthAndCanBeChanged) {
    PhysicsWorld world;
    EXPECT_EQ(world.gravity(), glm::vec3(0.0f, -9.81f, 0.0f));
    // The body has no collider: gravity acts on it all the same, and nothing can touch it.
    const BodyId body = world.createBody();

    world.setGravity({0.0f, 0.0f, 2.0f});
    world.step(0.5f);

    EXPECT_EQ(world.gravity(), glm::vec3(0.0f, 0.0f, 2.0f));
    // 2 × 0.5 s = 1. The y velocity stays 0, so the new gravity replaces the default rather than
    // adding to it.
    EXPECT_NEAR(world.velocity(body).z, 1.0f, 1e-5f);
    EXPECT_NEAR(world.velocity(body).y, 0.0f, 1e-6f);
}

TEST(PhysicsWorldSimulation, RestitutionAveragesWithTheFloor) {
    // Floor restitution 0: a ball of 1 bounces with half its speed, one of 0 not at all.
    for (float restitution : {0.0f, 1.0f}) {
        PhysicsWorld world;
        addFloor(world);
        // The ball starts 0.02 above contact and covers 4 × 0.02 = 0.08 in a step, so it strikes
        // the floor right away with almost no extra speed from the fall.
        const test::Ball ball = addBall(world, {0.0f, 0.52f, 0.0f}, 2, 8, restitution);
        world.setVelocity(ball.body, {0.0f, -4.0f, 0.0f});
        // The bounce is read as the greatest upward velocity seen after any step, so it does not
        // matter in which step the contact is resolved.
        float highest = -1.0f;
        for (int i = 0; i < 40; ++i) {
            world.step(0.02f);
            highest = std::max(highest, world.velocity(ball.body).y);
        }
        SCOPED_TRACE(restitution);
        // For a ball of 1 the average is (0 + 1) / 2, giving 2 upwards from an impact at 4.
        // Gravity alone changes the speed by about 0.2 in each step, hence the wide tolerance.
        EXPECT_NEAR(highest, restitution * 0.5f * 4.0f, 0.35f);
    }
}

TEST(PhysicsWorldSimulation, ForceModesScaleByMassAsNamed) {
    struct Case {
        ForceMode mode;
        float mass;
        float expected;  // x velocity after one 0.5 s step, from a push of 2
    };
    // VelocityChange ignores both mass and time. Impulse divides by mass: 2 / 4 = 0.5. Force also
    // multiplies by the step: 2 × 0.5 / 4 = 0.25. Acceleration uses the step but not the mass: 2 ×
    // 0.5 = 1.
    const Case cases[] = {
        {ForceMode::VelocityChange, 1.0f, 2.0f}, {ForceMode::VelocityChange, 4.0f, 2.0f},
        {ForceMode::Impulse, 1.0f, 2.0f},        {ForceMode::Impulse, 4.0f, 0.5f},
        {ForceMode::Force, 1.0f, 1.0f},          {ForceMode::Force, 4.0f, 0.25f},
        {ForceMode::Acceleration, 4.0f, 1.0f},
    };
    for (const Case& c : cases) {
        PhysicsWorld world;
        // With no gravity and nothing to touch, the push is all that changes the velocity.
        world.setGravity(glm::vec3(0.0f));
        const BodyId body = world.createBody({.mass = c.mass});
        world.createCollider(body, {.shape = Sphere{0.5f}});
        world.addForce(body, {2.0f, 0.0f, 0.0f}, c.mode);
        world.step(0.5f);
        SCOPED_TRACE(static_cast<int>(c.mode));
        SCOPED_TRACE(c.mass);
        EXPECT_NEAR(world.velocity(body).x, c.expected, 1e-5f);
    }
}

TEST(PhysicsWorldSimulation, DragSlowsEachStepAndTheSpinIsHeldToItsMaximum) {
    struct Case {
        const char* name;
        BodyDef def;
        glm::vec3 velocityAfter;
        float spinAfter;  // about y
    };
    // Drag divides by 1 + drag × step: with 5 and 0.02 s that is 1.1, so 2 becomes about 1.82 and
    // a spin of 100 about 90.9. The drag cases raise the spin limit to 1000, since the default of
    // 7 would hide the result. Infinity is accepted as a limit and means none.
    const Case cases[] = {
        {"defaults: no drag, 7 rad/s at most", {}, {2.0f, 0.0f, 0.0f}, 7.0f},
        {"drag", {.drag = 5.0f, .angularDrag = 0.0f, .maxAngularVelocity = 1000.0f}, {2.0f / 1.1f, 0.0f, 0.0f}, 100.0f},
        {"angular drag", {.angularDrag = 5.0f, .maxAngularVelocity = 1000.0f}, {2.0f, 0.0f, 0.0f}, 100.0f / 1.1f},
        {"no spin limit", {.angularDrag = 0.0f, .maxAngularVelocity = std::numeric_limits<float>::infinity()},
         {2.0f, 0.0f, 0.0f}, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        world.setGravity(glm::vec3(0.0f));
        const BodyId body = world.createBody(c.def);
        world.createCollider(body, {.shape = Sphere{0.5f}});
        world.setVelocity(body, {2.0f, 0.0f, 0.0f});
        world.setAngularVelocity(body, {0.0f, 80.0f, 0.0f});
        // Adds to the spin already set: 80 + 20 = 100.
        world.addAngularVelocityChange(body, {0.0f, 20.0f, 0.0f});
        EXPECT_NEAR(world.angularVelocity(body).y, 100.0f, 1e-3f);  // held only when a step begins
        world.step(0.02f);
        EXPECT_NEAR(world.velocity(body).x, c.velocityAfter.x, 1e-4f);
        EXPECT_NEAR(world.angularVelocity(body).y, c.spinAfter, 1e-3f);
    }
}

TEST(PhysicsWorldSimulation, FrozenRotationHoldsAndStopZeroesBoth) {
    PhysicsWorld world;
    world.setGravity(glm::vec3(0.0f));
    const test::Ball ball = addBall(world, glm::vec3(0.0f));

    world.setRotationFrozen(ball.body, true);
    EXPECT_TRUE(world.isRotationFrozen(ball.body));
    // Kept for comparison after the step, as a frozen body may not turn at all.
    const glm::quat before = world.pose(ball.body).rotation;
    world.setAngularVelocity(ball.body, {3.0f, 0.0f, 0.0f});
    world.step(0.02f);
    EXPECT_EQ(world.angularVelocity(ball.body), glm::vec3(0.0f));
    // The dot product of two unit quaternions is 1 when they are the same rotation. A turn of 3 ×
    // 0.02 = 0.06 rad would give cos(0.03), about 0.99955, far outside the tolerance.
    EXPECT_NEAR(glm::dot(world.pose(ball.body).rotation, before), 1.0f, 1e-6f);

    world.setVelocity(ball.body, {1.0f, 2.0f, 3.0f});
    // stop acts at once, with no step in between.
    world.stop(ball.body);
    EXPECT_EQ(world.velocity(ball.body), glm::vec3(0.0f));
}

TEST(PhysicsWorldSimulation, KinematicBodiesCarryAndPush) {
    PhysicsWorld world;
    // A box of height 1 centred at -0.5 has its top at y = 0, where the rider's sphere of radius
    // 0.5 just touches it.
    const BodyId platform = world.createBody({.position = {0.0f, -0.5f, 0.0f}, .isKinematic = true});
    world.createCollider(platform, {.shape = Box{{4.0f, 1.0f, 4.0f}}, .friction = 1.0f});
    // Frozen, so that it rides along instead of rolling back on the platform.
    const BodyId rider = world.createBody({.position = {0.0f, 0.5f, 0.0f}, .freezeRotation = true});
    world.createCollider(rider, {.shape = Sphere{0.5f}});

    // A separate static floor from x = 10 to 30 keeps the pushed ball well away from the platform.
    world.createCollider({}, {.shape = Box{{20.0f, 1.0f, 4.0f}}, .position = {20.0f, -0.5f, 0.0f}});
    const BodyId pusher = world.createBody({.position = {13.0f, 0.5f, 0.0f}, .isKinematic = true});
    world.createCollider(pusher, {.shape = Box{{1.0f, 1.0f, 1.0f}}});
    const test::Ball pushed = addBall(world, {15.0f, 0.5f, 0.0f});

    // The poses must be set before each step, because it is the step that turns the move into a
    // push. The platform goes 0.02 per 0.02 s, or 1 m/s, and the pusher twice that.
    for (int i = 1; i <= 50; ++i) {
        const float t = static_cast<float>(i);
        world.setPose(platform, {.position = {0.02f * t, -0.5f, 0.0f}});
        world.setPose(pusher, {.position = {13.0f + 0.04f * t, 0.5f, 0.0f}});
        world.step(0.02f);
    }

    EXPECT_TRUE(world.isKinematic(platform));
    // Compared exactly: a kinematic body ends up at the pose it was given and is not moved by
    // contacts or rounding in the solver.
    EXPECT_EQ(world.pose(platform).position.x, 1.0f);
    // The rider is moved only by friction and starts from rest, so it may lag a little behind.
    EXPECT_NEAR(world.pose(rider).position.x, 1.0f, 0.1f);
    // The pusher's front face goes from 13.5 to 15.5, past the ball's starting centre at 15, so
    // the ball must have been driven ahead of it.
    EXPECT_GT(world.pose(pushed.body).position.x, 15.4f);
    EXPECT_NEAR(world.pose(pushed.body).position.y, 0.5f, 0.05f);
}

// What a kinematic body pushes with: its move over the step, nothing more.
TEST(PhysicsWorldSimulation, AKinematicBodysVelocityIsItsMoveOverTheStep) {
    const glm::quat turned = glm::angleAxis(0.7f, glm::normalize(glm::vec3(1.0f, 2.0f, 3.0f)));  // any tilt
    struct Case {
        const char* name;
        Pose to;
        glm::vec3 velocity;
        float spin;  // about y
    };
    // Expected values are the move divided by the step: 0.1 / 0.02 = 5 and 0.02 rad / 0.02 = 1.
    // The extra turn is multiplied on the left so that it is about the world's y axis, not the
    // body's tilted one.
    const Case cases[] = {
        {"held still while turned: no false spin", {{0.0f, 0.0f, 0.0f}, turned}, glm::vec3(0.0f), 0.0f},
        {"moved, still turned", {{0.1f, 0.0f, 0.0f}, turned}, {5.0f, 0.0f, 0.0f}, 0.0f},
        {"turned a further 0.02 rad about y",
         {{0.0f, 0.0f, 0.0f}, glm::angleAxis(0.02f, glm::vec3(0.0f, 1.0f, 0.0f)) * turned},
         glm::vec3(0.0f), 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        const BodyId body = world.createBody({.rotation = turned, .isKinematic = true});
        world.createCollider(body, {.shape = Box{glm::vec3(1.0f)}});
        // A step at the starting pose first, so that the move measured next is exactly the one
        // made by setPose.
        world.step(0.02f);
        world.setPose(body, c.to);
        world.step(0.02f);
        EXPECT_NEAR(world.velocity(body).x, c.velocity.x, 1e-4f);
        EXPECT_NEAR(world.angularVelocity(body).y, c.spin, 1e-3f);
        world.step(0.02f);  // once it stops, it pushes with nothing at all
        EXPECT_EQ(world.velocity(body), glm::vec3(0.0f));
        EXPECT_EQ(world.angularVelocity(body), glm::vec3(0.0f));
    }
}

TEST(PhysicsWorldSimulation, KinematicBodyIgnoresGravityUntilMadeDynamic) {
    PhysicsWorld world;
    const BodyId body = world.createBody({.isKinematic = true, .mass = 2.0f});
    world.createCollider(body, {.shape = Sphere{0.5f}});
    // The velocity is set on purpose: neither it nor gravity may move a kinematic body, whose
    // position is compared exactly.
    world.setVelocity(body, {1.0f, 0.0f, 0.0f});
    stepFor(world, 10);
    EXPECT_EQ(world.pose(body).position, glm::vec3(0.0f));

    world.setKinematic(body, false);
    // The mass given at creation is kept while the body is kinematic and applies again once it is
    // dynamic.
    EXPECT_EQ(world.mass(body), 2.0f);
    world.step(0.5f);
    EXPECT_NEAR(world.velocity(body).y, -9.81f * 0.5f, 1e-4f);
}

TEST(PhysicsWorldSimulation, SameInputsGiveTheSameTrajectory) {
    // Each run builds its own world from nothing, so the two share no state.
    auto run = [] {
        PhysicsWorld world;
        addFloor(world);
        // A positive turn about z raises the +x end of the ramp, so the ball rolls towards -x.
        const glm::quat tilt = glm::angleAxis(glm::radians(20.0f), glm::vec3(0.0f, 0.0f, 1.0f));
        world.createCollider({}, {.shape = Box{{6.0f, 0.5f, 3.0f}},
                                  .position = {0.0f, 1.0f, 0.0f}, .rotation = tilt});
        const test::Ball ball = addBall(world, {1.0f, 3.0f, 0.2f}, 2, 8, 0.4f);
        std::vector<glm::vec3> path;
        for (int i = 0; i < 200; ++i) {
            world.step(0.02f);
            path.push_back(world.pose(ball.body).position);
        }
        return path;
    };
    const std::vector<glm::vec3> first = run();
    // All 200 positions must be equal to the last bit; a tolerance would hide small differences
    // that grow with every bounce.
    EXPECT_EQ(first, run());
    EXPECT_LT(first.back().x, 0.0f);  // it rolled down the ramp
}

}  // namespace
}  // namespace engine
