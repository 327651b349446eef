/*
 * Checks RigidBody through a stepping engine: resting, force modes, spin, writing poses back to
 * transforms, kinematic carrying, refused values and the order in which components are added or
 * removed. Most scenes come from the fixture's ball and floor helpers, and gravity is switched off
 * where a velocity must come from the push alone. Some expectations are read straight after a
 * setter, others after a step, and that difference is part of what is being tested.
 */
#include "engine/base/log.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "tests/engine/physics/components/physics_scene_fixture.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <limits>

namespace engine {
namespace {

using testing::PhysicsSceneTest;

class RigidBodyTest : public PhysicsSceneTest {};

TEST_F(RigidBodyTest, DroppedSphereRestsOnTheFloorAndARayDownFromItsCentreHitsTheFloorFacingUp) {
    floor();
    SceneObject& sphere = ball("Ball", {0.0f, 3.0f, 0.0f});
    steps(150);  // 3 s

    const Vector3 rest = sphere.transform().position();
    // The floor's top is y = 0 and the ball's radius is 0.5, so the centre settles at about 0.5.
    EXPECT_NEAR(rest.y, 0.5f, 0.02f);
    EXPECT_NEAR(glm::length(sphere.getComponent<RigidBody>()->velocity()), 0.0f, 0.01f);

    // The ray starts inside the ball, which therefore does not count.
    const auto hit = Physics::raycast(rest, {0.0f, -1.0f, 0.0f}, 3.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object(), scenes.findObject("Floor"));
    EXPECT_NEAR(hit->normal.x, 0.0f, 1e-4f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(hit->normal.z, 0.0f, 1e-4f);
    // The ray runs straight down from the centre to y = 0, so its length equals the centre's
    // height.
    EXPECT_NEAR(hit->distance, rest.y, 1e-3f);
}

TEST_F(RigidBodyTest, ForceModesAndVelocityChanges) {
    // Without this, one step of gravity would add to the y velocity and hide the small values
    // expected below.
    physics.setGravity(Vector3(0.0f));
    struct Case {
        const char* name;
        ForceMode mode;
        float mass;
        Vector3 push;
        Vector3 expected;  // velocity after one step
    };
    // With a step of 0.02 s, a force of 10 on 2 kg gives 10 * 0.02 / 2 = 0.1, while an
    // acceleration of 10 gives 10 * 0.02 = 0.2 whatever the mass. The impulse of 2 on 4 kg gives 2
    // / 4 = 0.5, with no time factor.
    const Case cases[] = {
        {"velocity change ignores mass", ForceMode::VelocityChange, 4.0f, {2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}},
        {"impulse is divided by mass", ForceMode::Impulse, 4.0f, {2.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}},
        {"force acts over one step", ForceMode::Force, 2.0f, {0.0f, 10.0f, 0.0f}, {0.0f, 0.1f, 0.0f}},
        {"acceleration ignores mass", ForceMode::Acceleration, 2.0f, {0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 0.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& object = ball(c.name, {0.0f, 10.0f, 0.0f});
        RigidBody& body = *object.getComponent<RigidBody>();
        body.setMass(c.mass);
        body.addForce(c.push, c.mode);
        steps(1);
        const Vector3 v = body.velocity();
        EXPECT_NEAR(v.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(v.z, c.expected.z, 1e-4f);
        // The next case creates its ball at the same spot, so this one has to go first or the two
        // would overlap and push each other.
        scenes.destroy(object);
    }
}

TEST_F(RigidBodyTest, AngularChangeIsUncappedFreezeRotationHoldsAndStopZeroesBoth) {
    physics.setGravity(Vector3(0.0f));
    RigidBody& body = *ball("Ball", {0.0f, 5.0f, 0.0f}).getComponent<RigidBody>();
    body.addAngularVelocityChange({0.0f, 200.0f, 0.0f});
    body.addAngularVelocityChange({0.0f, 100.0f, 0.0f});
    // Read before any step: the two changes add up at once, 200 + 100 = 300, far above the default
    // spin limit of 7 that a later test reads.
    EXPECT_FLOAT_EQ(body.angularVelocity().y, 300.0f);

    body.setVelocity({1.0f, 0.0f, 0.0f});
    body.stopMotion();
    EXPECT_EQ(body.velocity(), Vector3(0.0f));
    EXPECT_EQ(body.angularVelocity(), Vector3(0.0f));

    const Quaternion before = body.transform().rotation();
    body.setFreezeRotation(true);
    body.setAngularVelocity({5.0f, 5.0f, 5.0f});
    steps(10);
    // Exact equality is meant: with rotation frozen, ten steps must not turn the body at all, even
    // though it was just given a spin.
    EXPECT_EQ(body.transform().rotation(), before);
}

TEST_F(RigidBodyTest, DynamicBodiesWriteTheirPoseBackAndCodeMovesTeleportThem) {
    physics.setGravity(Vector3(0.0f));
    SceneObject& object = ball("Ball", {0.0f, 5.0f, 0.0f});
    RigidBody& body = *object.getComponent<RigidBody>();
    body.setVelocity({1.0f, 0.0f, 0.0f});
    steps(50);  // 1 s at 1 m/s
    EXPECT_NEAR(object.transform().position().x, 1.0f, 1e-3f);

    // Setting the transform from code moves the body there but leaves its velocity alone, so the
    // next step carries on from the new place: -3 + 1 * 0.02 = -2.98.
    object.transform().setPosition({-3.0f, 5.0f, 0.0f});
    steps(1);
    EXPECT_NEAR(object.transform().position().x, -2.98f, 1e-3f);
    EXPECT_NEAR(body.velocity().x, 1.0f, 1e-4f);
}

TEST_F(RigidBodyTest, KinematicBodyFollowsItsTransformAndCarriesADynamicOne) {
    SceneObject& lift = box("Lift", {0.0f, 0.0f, 0.0f}, {4.0f, 0.2f, 4.0f});
    lift.addComponent<RigidBody>().setKinematic(true);
    SceneObject& rider = ball("Rider", {0.0f, 0.6f, 0.0f});
    // The lift's top is at 0.1 and the ball's radius is 0.5, so the rider starts in contact at
    // 0.6. These steps let it settle before the lift moves.
    steps(25);
    for (int i = 1; i <= 50; ++i) {  // up 1 m over 1 s
        lift.transform().setPosition({0.0f, 0.02f * float(i), 0.0f});
        steps(1);
    }
    EXPECT_NEAR(lift.transform().position().y, 1.0f, 1e-5f);  // not moved by the simulation
    // The lift's height of 1.0, plus half its thickness 0.1, plus the radius 0.5, makes 1.6. The
    // wide tolerance allows for the rider lagging or bouncing a little.
    EXPECT_NEAR(rider.transform().position().y, 1.6f, 0.05f);
}

TEST_F(RigidBodyTest, ABodyMadeDynamicAndPushedAtOnceKeepsThePush) {
    physics.setGravity(Vector3(0.0f));
    struct Case {
        const char* name;
        void (*push)(RigidBody&);
    };
    const Case cases[] = {
        {"velocity change", [](RigidBody& b) { b.addForce({3.0f, 0.0f, 0.0f}, ForceMode::VelocityChange); }},
        {"impulse", [](RigidBody& b) { b.addForce({3.0f, 0.0f, 0.0f}, ForceMode::Impulse); }},
        {"velocity", [](RigidBody& b) { b.setVelocity({3.0f, 0.0f, 0.0f}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& object = ball(c.name, {0.0f, 5.0f, 0.0f}, true);
        RigidBody& body = *object.getComponent<RigidBody>();
        steps(2);
        // Held by code until the moment it is let go.
        object.transform().setPosition({1.0f, 5.0f, 0.0f});
        // The move, the switch to dynamic and the push all happen with no step between them. The
        // body must start from the new position and keep the push, so after one second at 3 m/s it
        // is at 1 + 3 = 4.
        body.setKinematic(false);
        c.push(body);
        steps(50);
        EXPECT_NEAR(body.velocity().x, 3.0f, 1e-4f);
        EXPECT_NEAR(object.transform().position().x, 4.0f, 1e-3f);
        scenes.destroy(object);
    }
}

TEST_F(RigidBodyTest, NonFiniteValuesAreRefusedAndTheOldValueStays) {
    RigidBody& body = *ball("Ball", {0.0f, 5.0f, 0.0f}).getComponent<RigidBody>();
    body.setVelocity({1.0f, 2.0f, 3.0f});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Starts capturing after the valid velocity is set, so the count below covers the refused
    // calls.
    LogCapture log;
    body.setVelocity({nan, 0.0f, 0.0f});
    body.addForce({0.0f, inf, 0.0f}, ForceMode::Impulse);
    body.setAngularVelocity({0.0f, 0.0f, nan});
    body.setMass(-1.0f);
    body.setAngularDrag(-1.0f);
    body.setMaxAngularVelocity(nan);
    EXPECT_EQ(body.velocity(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(body.angularVelocity(), Vector3(0.0f));
    EXPECT_FLOAT_EQ(body.mass(), 1.0f);
    EXPECT_FLOAT_EQ(body.angularDrag(), 0.05f);
    EXPECT_FLOAT_EQ(body.maxAngularVelocity(), 7.0f);
    // One error for each of the six refused setters. The values checked above are the velocity set
    // earlier and the defaults, so a refusal leaves the old value whole rather than zeroing it or
    // replacing one component.
    EXPECT_EQ(log.count(LogLevel::Error), 6);
    EXPECT_TRUE(log.contains("[RigidBody] 'Ball': a NaN or infinite velocity refused"));

    // An infinite spin limit is no limit, and is kept.
    body.setMaxAngularVelocity(inf);
    body.setAngularVelocity({0.0f, 50.0f, 0.0f});
    steps(1);
    EXPECT_EQ(body.maxAngularVelocity(), inf);
    // The default limit of 7 would have cut this spin. The margin below 50 leaves room for one
    // step of angular drag.
    EXPECT_GT(body.angularVelocity().y, 49.0f);
    EXPECT_EQ(log.count(LogLevel::Error), 6);
}

TEST_F(RigidBodyTest, ValuesSetBeforeTheBodyExistsAreKept) {
    SceneObject& object = scenes.createObject("Ball");
    // While the object is inactive the components can be set up before the simulated body exists;
    // mass and velocity have to be stored and applied on activation.
    object.setActive(false);
    RigidBody& body = object.addComponent<RigidBody>();
    object.addComponent<SphereCollider>();
    body.setMass(3.0f);
    body.setVelocity({0.0f, 0.0f, 4.0f});
    object.setActive(true);
    ASSERT_NE(body.collider(), nullptr);
    EXPECT_EQ(body.velocity(), Vector3(0.0f, 0.0f, 4.0f));
    body.addForce({0.0f, 0.0f, 3.0f}, ForceMode::Impulse);  // 1 m/s at 3 kg
    // No step is needed: the impulse shows in the velocity at once, 4 + 3 / 3 = 5, which also
    // proves that the stored mass of 3 was used.
    EXPECT_NEAR(body.velocity().z, 5.0f, 1e-5f);
}

TEST_F(RigidBodyTest, AColliderAddedBeforeItsBodyRidesOnItAndStaysWhenTheBodyGoes) {
    floor();
    SceneObject& object = scenes.createObject("Ball");
    object.transform().setPosition({0.0f, 2.0f, 0.0f});
    auto& sphere = object.addComponent<SphereCollider>();
    EXPECT_EQ(sphere.attachedRigidbody(), nullptr);
    auto& body = object.addComponent<RigidBody>();
    // Adding the body second must attach the collider that is already there, without the collider
    // being added again.
    EXPECT_EQ(sphere.attachedRigidbody(), &body);
    steps(50);
    EXPECT_NEAR(object.transform().position().y, 0.5f, 0.02f);

    // Destroys the component, not the object; the collider stays behind and becomes static.
    scenes.destroy(body);
    object.transform().setPosition({3.0f, 2.0f, 0.0f});
    steps(10);
    EXPECT_EQ(sphere.attachedRigidbody(), nullptr);
    EXPECT_EQ(object.transform().position(), Vector3(3.0f, 2.0f, 0.0f));  // static now, moved by code only
    // The ray goes through the new position, so a hit shows that the collider is still in the
    // simulation and has followed the transform.
    const auto hit = Physics::raycast({3.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object(), &object);
}

TEST_F(RigidBodyTest, ABodyCarryingAMeshStaysKinematic) {
    SceneObject& object = scenes.createObject("Platform");
    object.setActive(false);
    // Kinematic is set before activation, so the body and mesh come up in a permitted combination
    // and nothing is logged.
    object.addComponent<RigidBody>().setKinematic(true);
    object.addComponent<MeshCollider>().setMesh(
        {.vertices = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}, .triangles = {0, 2, 1}});
    LogCapture log;
    object.setActive(true);
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0);
    // The request is refused with a log message, and the body keeps its kinematic state.
    object.getComponent<RigidBody>()->setKinematic(false);
    EXPECT_TRUE(object.getComponent<RigidBody>()->isKinematic());
    EXPECT_TRUE(log.contains("must stay kinematic"));
}

}  // namespace
}  // namespace engine
