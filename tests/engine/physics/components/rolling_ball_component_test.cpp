/*
 * Rolls a ball over a flat or tilted slab and checks that rolling friction brings it to rest, that
 * it rolls instead of sliding, and that two identical runs give identical results. Each
 * RollingBall owns a whole engine and sets up its scene in the constructor, and run advances it
 * while sampling the ball once a second. The caller reads the body afterwards for the final
 * speeds.
 */
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <vector>

namespace engine {
namespace {

// A ball on a slab tilted by `slopeDegrees` about z, given a push along x;
// each engine is fresh, so two runs can be compared.
struct RollingBall {
    explicit RollingBall(float slopeDegrees, Vector3 push) {
        engine.clock().setFrameTime(0.02);
        SceneObject& ground = engine.scenes().createObject("Ground");
        ground.transform().setRotation(angleAxis(slopeDegrees, Vector3(0.0f, 0.0f, 1.0f)));
        // Moves the centre half a thickness down the slab's own up direction, so the top face
        // passes through the origin at any tilt. The ball, placed 0.5 up the same direction, then
        // starts just touching it.
        ground.transform().setPosition(ground.transform().up() * -0.5f);
        ground.addComponent<BoxCollider>().setSize({40.0f, 1.0f, 10.0f});
        ball.transform().setPosition(ground.transform().up() * 0.5f);
        RigidBody& body = ball.addComponent<RigidBody>();
        ball.addComponent<SphereCollider>().setRollingFriction(0.1f);
        body.addForce(push, ForceMode::VelocityChange);
    }

    // Position and rotation after each second of `seconds`.
    std::vector<Vector3> run(int seconds) {
        std::vector<Vector3> trace;
        for (int s = 0; s < seconds; ++s) {
            // 50 steps of 0.02 s make one second.
            for (int i = 0; i < 50; ++i) engine.step();
            trace.push_back(ball.transform().position());
            trace.push_back(eulerAngles(ball.transform().rotation()));
        }
        return trace;
    }

    // Declaration order matters: the module is built on the engine, and both exist before the
    // constructor body adds physics components to the ball.
    Engine engine;
    PhysicsModule physics{engine};
    SceneObject& ball = engine.scenes().createObject("Ball");
};

TEST(RollingBall, APushedBallRollsSlowsAndComesToRestTheSameOnEveryRun) {
    RollingBall first(0.0f, {3.0f, 0.0f, 0.0f});
    RigidBody& body = *first.ball.getComponent<RigidBody>();
    for (int i = 0; i < 25; ++i) first.engine.step();
    // Rolling, not sliding: it turns about -z as fast as it moves.
    EXPECT_GT(body.velocity().x, 0.5f);
    // Rolling without slipping means speed = spin * radius, here with a radius of 0.5. Moving
    // toward +x turns the ball about -z, hence the sign.
    EXPECT_NEAR(-body.angularVelocity().z * 0.5f, body.velocity().x, 0.05f);

    const std::vector<Vector3> trace = first.run(6);
    EXPECT_LT(glm::length(body.velocity()), 0.01f);
    EXPECT_LT(glm::length(body.angularVelocity()), 0.02f);
    const Vector3 rest = first.ball.transform().position();
    EXPECT_GT(rest.x, 1.0f);
    EXPECT_LT(rest.x, 10.0f);
    EXPECT_NEAR(rest.y, 0.5f, 0.02f);

    RollingBall second(0.0f, {3.0f, 0.0f, 0.0f});
    for (int i = 0; i < 25; ++i) second.engine.step();
    // Compared exactly, with no tolerance. The second engine needs the same 25 steps before run,
    // or its samples would be taken at other times than the first trace.
    EXPECT_EQ(second.run(6), trace);
}

TEST(RollingBall, OnASlopeABallAtRestRollsDown) {
    RollingBall slope(20.0f, Vector3(0.0f));
    RigidBody& body = *slope.ball.getComponent<RigidBody>();
    const Vector3 start = slope.ball.transform().position();
    slope.run(2);
    const Vector3 moved = slope.ball.transform().position() - start;
    EXPECT_LT(moved.x, -1.0f);  // the slab rises toward +x
    // The path follows the 20 degree slope, so y falls by about 0.36 for each 1 that x falls; the
    // two limits fit together.
    EXPECT_LT(moved.y, -0.3f);
    EXPECT_NEAR(glm::length(body.angularVelocity()) * 0.5f, glm::length(body.velocity()), 0.1f);
}

}  // namespace
}  // namespace engine
