/*
 * Feeds PhysicsWorld bad values, forbidden attachments and stale ids, and checks that each is
 * refused with an error in the log while the world keeps its former state. A LogCapture collects
 * the messages, and since error counts are compared exactly, it is created only after the setup
 * whose output must not count. Creation failures show up as an id that converts to false, queries
 * as empty results, and setters as state that has not moved. Some tests then step the world or
 * read it back to prove that nothing bad got in.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/base/log.h"
#include "engine/physics/physics_world.h"
#include "tests/engine/physics/physics_test_scene.h"

namespace engine {
namespace {

// NaN makes every ordered comparison false, so a check written as "radius <= 0" would let it
// through; the cases below cover it apart from zero and negative values.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(PhysicsWorldInput, BadDescriptionsAreRefusedWithALogLine) {
    struct Case {
        const char* log;
        std::function<bool(PhysicsWorld&)> create;  // true when an id came back
    };
    // The returned closure owns a copy of the definition, because the temporary passed in is gone
    // by the time the loop calls it. The empty body id makes the collider a static one.
    auto collider = [](ColliderDef def) {
        return [def](PhysicsWorld& w) { return static_cast<bool>(w.createCollider({}, def)); };
    };
    auto body = [](BodyDef def) { return [def](PhysicsWorld& w) { return static_cast<bool>(w.createBody(def)); }; };
    // The values sit right at the limits: index 3 is one past the last of three vertices, layer 32
    // one past 31, and two vertices with two indices do not make a whole triangle. An infinite box
    // edge is expected under the "must be positive" message too.
    const Case cases[] = {
        {"sphere radius must be positive", collider({.shape = Sphere{0.0f}})},
        {"sphere radius must be positive", collider({.shape = Sphere{-1.0f}})},
        {"sphere radius must be positive", collider({.shape = Sphere{kNaN}})},
        {"box size must be positive", collider({.shape = Box{{1.0f, 0.0f, 1.0f}}})},
        {"box size must be positive", collider({.shape = Box{{1.0f, kInf, 1.0f}}})},
        {"at least one triangle", collider({.shape = TriangleMesh{}})},
        {"at least one triangle", collider({.shape = TriangleMesh{{{0, 0, 0}, {1, 0, 0}}, {0, 1}}})},
        {"mesh index out of range", collider({.shape = TriangleMesh{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 3}}})},
        {"NaN or infinite mesh vertex", collider({.shape = TriangleMesh{{{0, 0, 0}, {kNaN, 0, 0}, {0, 0, 1}}, {0, 1, 2}}})},
        {"layer outside 0..31", collider({.layer = 32})},
        {"layer outside 0..31", collider({.layer = -1})},
        {"friction and restitution", collider({.friction = -0.1f})},
        {"NaN or infinite pose", collider({.position = {kNaN, 0.0f, 0.0f}})},
        {"zero rotation", collider({.rotation = glm::quat(0.0f, 0.0f, 0.0f, 0.0f)})},
        {"mass must be positive", body({.mass = -1.0f})},
        {"mass must be positive", body({.mass = 0.0f})},
        {"NaN or infinite pose", body({.position = {0.0f, kInf, 0.0f}})},
        {"NaN or infinite vector", body({.velocity = {kNaN, 0.0f, 0.0f}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        // A new world and capture for each case keep one refusal from adding to the count of the
        // next.
        PhysicsWorld world;
        LogCapture log;
        EXPECT_FALSE(c.create(world));
        // Exactly one error: a definition that is reported twice fails here just as one that is
        // refused silently.
        EXPECT_EQ(log.count(LogLevel::Error), 1);
        EXPECT_TRUE(log.contains("[PhysicsWorld]"));
        EXPECT_TRUE(log.contains(c.log));
    }
}

TEST(PhysicsWorldInput, AttachmentRulesAreEnforced) {
    PhysicsWorld world;
    LogCapture log;
    const BodyId dynamic = world.createBody();
    // The indices 0, 2, 1 make the triangle face up: (0,0,1) × (1,0,0) = (0,1,0).
    const TriangleMesh quad{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 2, 1}};

    EXPECT_FALSE(world.createCollider(dynamic, {.shape = quad}));
    EXPECT_TRUE(log.contains("cannot move on a dynamic body"));
    // The refused mesh must leave the body usable, so a sphere is still accepted on it.
    ASSERT_TRUE(world.createCollider(dynamic, {.shape = Sphere{0.5f}}));

    const BodyId kinematic = world.createBody({.isKinematic = true});
    const ColliderId mesh = world.createCollider(kinematic, {.shape = quad});
    ASSERT_TRUE(mesh);
    // The mesh that a dynamic body may not carry is already attached, so the switch is refused and
    // the body keeps its kinematic state.
    world.setKinematic(kinematic, false);
    EXPECT_TRUE(world.isKinematic(kinematic));
    EXPECT_TRUE(log.contains("must stay kinematic"));

    world.setPose(mesh, {.position = {1.0f, 0.0f, 0.0f}});
    EXPECT_TRUE(log.contains("a body's collider moves with its body"));
    EXPECT_EQ(world.body(mesh), kinematic);
    // The mirror case: a collider without a body has no body-relative pose, so that setter is
    // refused and the collider stays at the origin.
    const ColliderId still = world.createCollider({}, {.shape = Sphere{0.5f}});
    world.setPoseOnBody(still, {.position = {1.0f, 0.0f, 0.0f}});
    EXPECT_TRUE(log.contains("setPoseOnBody: a static collider has no body"));
    EXPECT_EQ(world.pose(still).position, glm::vec3(0.0f));
}

TEST(PhysicsWorldInput, NonFiniteValuesNeverReachTheSimulation) {
    PhysicsWorld world;
    test::addFloor(world);
    const test::Ball ball = test::addBall(world, {0.0f, 2.0f, 0.0f});
    // Mixes NaN and infinity with one finite component, so a check that looks at y alone would
    // miss it.
    const glm::vec3 bad{kNaN, 0.0f, kInf};
    LogCapture log;

    world.setPose(ball.body, {.position = bad});
    // glm::quat takes w first, so only w is NaN here; the position keeps its default.
    world.setPose(ball.body, {.rotation = glm::quat(kNaN, 0.0f, 0.0f, 0.0f)});
    world.setVelocity(ball.body, bad);
    world.setAngularVelocity(ball.body, bad);
    world.addForce(ball.body, bad, ForceMode::Impulse);
    world.addAngularVelocityChange(ball.body, bad);
    world.setGravity(bad);
    world.setMass(ball.body, kNaN);
    world.setFriction(ball.collider, kInf);
    EXPECT_FALSE(world.raycast(bad, {0.0f, -1.0f, 0.0f}, 5.0f));
    EXPECT_FALSE(world.raycast({0.0f, 1.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, kNaN));
    EXPECT_FALSE(world.sphereCast({0.0f, 1.0f, 0.0f}, kNaN, {0.0f, -1.0f, 0.0f}, 5.0f));
    EXPECT_TRUE(world.overlapSphere(bad, 1.0f).empty());
    EXPECT_TRUE(world.step(kNaN).empty());
    // One error for each of the fourteen calls above: nine setters and pushes, two raycasts, a
    // sphere cast, an overlap and a step.
    EXPECT_EQ(log.count(LogLevel::Error), 14);

    // A single NaN in the simulation would spread to the ball's pose. Instead it falls from y = 2
    // and rests with its centre one radius, 0.5, above the floor.
    test::stepFor(world, 100);
    EXPECT_NEAR(world.pose(ball.body).position.y, 0.5f, 0.02f);
    EXPECT_EQ(world.gravity(), glm::vec3(0.0f, -9.81f, 0.0f));
}

TEST(PhysicsWorldInput, StaleIdsAreRefusedEvenAfterTheirSlotIsReused) {
    PhysicsWorld world;
    const test::Ball old = test::addBall(world, glm::vec3(0.0f));
    world.destroyBody(old.body);  // takes its collider with it
    const test::Ball fresh = test::addBall(world, {3.0f, 0.0f, 0.0f});
    // The test means something only if the slot really is reused: with equal indices, the old id
    // can be told apart only by something other than its index.
    ASSERT_EQ(fresh.body.index, old.body.index);

    LogCapture log;
    EXPECT_FALSE(world.isValid(old.body));
    EXPECT_FALSE(world.isValid(old.collider));
    EXPECT_TRUE(world.isValid(fresh.body));
    world.setVelocity(old.body, {1.0f, 0.0f, 0.0f});
    world.setEnabled(old.collider, false);
    world.destroyCollider(old.collider);
    // Reading through a stale id gives a pose at the origin. The new ball is at x = 3, so this
    // cannot be its pose.
    EXPECT_EQ(world.pose(old.body).position, glm::vec3(0.0f));
    // The four are setVelocity, setEnabled, destroyCollider and pose; asking isValid about a stale
    // id logs nothing.
    EXPECT_EQ(log.count(LogLevel::Error), 4);
    EXPECT_TRUE(log.contains("[PhysicsWorld] setVelocity: unknown or destroyed body id"));
    EXPECT_TRUE(world.isEnabled(fresh.collider));
    EXPECT_EQ(world.velocity(fresh.body), glm::vec3(0.0f));
}

}  // namespace
}  // namespace engine
