/*
 * Checks what raycasts, sphere casts and overlaps report for small scenes whose distances can be
 * worked out by hand. Most scenes are built from static colliders and queried without a step, so
 * changes made through the world must be visible to queries at once. The filters by layer mask and
 * trigger handling are tested on scenes where leaving out the nearer collider reveals the one
 * behind it. Distances are compared with a small tolerance, ids exactly.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <span>
#include <vector>

#include "engine/physics/physics_world.h"
#include "tests/engine/physics/physics_test_scene.h"

namespace engine {
namespace {

using test::addBall;
using test::addFloor;

// std::span has no equality operator, so the ids are copied into a vector for EXPECT_EQ, which
// then compares order as well as content.
std::vector<ColliderId> listed(std::span<const ColliderId> found) { return {found.begin(), found.end()}; }

// Compares each axis on its own, so a failure shows which one is off.
void expectVec(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A wall whose near face is the plane x = 4.5, standing on the floor.
ColliderId addWall(PhysicsWorld& world) {
    // Box takes full edge lengths, not half ones: 5 - 1/2 = 4.5 gives the near face, and 2 - 4/2 =
    // 0 the bottom.
    return world.createCollider({}, {.shape = Box{{1.0f, 4.0f, 4.0f}}, .position = {5.0f, 2.0f, 0.0f},
                                     .layer = 10, .owner = 3});
}

TEST(PhysicsWorldQuery, SphereCastReportsPointNormalAndDistance) {
    PhysicsWorld world;
    const ColliderId wall = addWall(world);

    // The direction has length 2 on purpose: distance must come back in world units, not in
    // multiples of the vector passed in.
    const auto hit = world.sphereCast({0.0f, 1.0f, 0.0f}, 0.5f, {2.0f, 0.0f, 0.0f}, 10.0f);

    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wall);
    EXPECT_EQ(hit->owner, 3u);
    // The distance is how far the centre travels: 4.5 to the face less the radius 0.5. The point
    // lies on the wall itself, at x = 4.5, and the normal faces back against the cast.
    EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
    expectVec(hit->point, {4.5f, 1.0f, 0.0f}, 1e-3f);
    expectVec(hit->normal, {-1.0f, 0.0f, 0.0f}, 1e-3f);
}

TEST(PhysicsWorldQuery, SphereCastIgnoresWhatItStartsInContactWith) {
    PhysicsWorld world;
    const ColliderId floor = addFloor(world);
    const ColliderId wall = addWall(world);
    // A sphere of radius 0.5 at this height just touches the floor, as a resting ball does.
    const glm::vec3 resting{0.0f, 0.5f, 0.0f};

    // If the touching floor counted, this cast would be stopped by it at the start and never
    // report the wall.
    const auto along = world.sphereCast(resting, 0.5f, {1.0f, 0.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(along);
    EXPECT_EQ(along->collider, wall);
    // Even a cast straight into the touching floor reports nothing, so a miss does not mean that
    // the way is clear.
    EXPECT_FALSE(world.sphereCast(resting, 0.5f, {0.0f, -1.0f, 0.0f}, 10.0f));

    // From higher up the floor is a real hit.
    const auto down = world.sphereCast({0.0f, 2.0f, 0.0f}, 0.5f, {0.0f, -1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->collider, floor);
    // From y = 2 the centre moves 1.5 before it is one radius above the floor.
    EXPECT_NEAR(down->distance, 1.5f, 1e-3f);
}

TEST(PhysicsWorldQuery, RayStartingInsideAColliderPassesThroughIt) {
    PhysicsWorld world;
    const ColliderId wall = addWall(world);
    const test::Ball ball = addBall(world, {0.0f, 1.0f, 0.0f});

    // The ray starts at the ball's centre, so the ball is left out and the wall behind it is the
    // first hit.
    const auto fromInside = world.raycast({0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(fromInside);
    EXPECT_EQ(fromInside->collider, wall);

    const auto fromOutside = world.raycast({-3.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(fromOutside);
    EXPECT_EQ(fromOutside->collider, ball.collider);
    // The ball's surface is at x = -0.5, which is 2.5 from the start at x = -3.
    EXPECT_NEAR(fromOutside->distance, 2.5f, 1e-4f);
}

TEST(PhysicsWorldQuery, TriggersAreHitUnlessIgnored) {
    PhysicsWorld world;
    const ColliderId water = world.createCollider(
        {}, {.shape = Box{{2.0f, 2.0f, 2.0f}}, .position = {0.0f, 0.0f, 3.0f}, .isTrigger = true});
    const ColliderId wall = world.createCollider(
        {}, {.shape = Box{{2.0f, 2.0f, 1.0f}}, .position = {0.0f, 0.0f, 8.0f}});
    // Along this direction the water fills z from 2 to 4 and the wall z from 7.5 to 8.5, so the
    // trigger is always met first unless it is ignored.
    const glm::vec3 forward{0.0f, 0.0f, 1.0f};

    // Without a QueryTriggers argument, triggers count as hits.
    EXPECT_EQ(world.raycast(glm::vec3(0.0f), forward, 20.0f)->collider, water);
    EXPECT_EQ(world.raycast(glm::vec3(0.0f), forward, 20.0f, kAllLayers, QueryTriggers::Ignore)->collider, wall);
    EXPECT_EQ(world.sphereCast(glm::vec3(0.0f), 0.2f, forward, 20.0f)->collider, water);
    EXPECT_EQ(world.sphereCast(glm::vec3(0.0f), 0.2f, forward, 20.0f, kAllLayers, QueryTriggers::Ignore)->collider,
              wall);
    EXPECT_EQ(listed(world.overlapSphere({0.0f, 0.0f, 3.0f}, 0.5f)), std::vector<ColliderId>{water});
    EXPECT_TRUE(world.overlapSphere({0.0f, 0.0f, 3.0f}, 0.5f, kAllLayers, QueryTriggers::Ignore).empty());

    // Clearing the flag must reach queries at once: with triggers still ignored, the same collider
    // now hides the wall.
    world.setTrigger(water, false);
    EXPECT_FALSE(world.isTrigger(water));
    EXPECT_EQ(world.raycast(glm::vec3(0.0f), forward, 20.0f, kAllLayers, QueryTriggers::Ignore)->collider, water);
}

TEST(PhysicsWorldQuery, MasksChooseLayersAndTheCollisionMatrixDoesNot) {
    PhysicsWorld world;
    const ColliderId floor = addFloor(world, 9);
    const ColliderId wall = addWall(world);  // layer 10
    // These switch off collisions between floor and wall and between layer 0 and the floor. The
    // results below must not change for it, since only the mask decides what a query sees.
    world.setLayerCollision(9, 10, false);
    world.setLayerCollision(0, 9, false);
    const glm::vec3 origin{0.0f, 1.0f, 0.0f};
    // The ray drops 0.15 per unit of x. It reaches x = 4.5 at y = 0.325 and hits the wall there,
    // but with the wall masked out it goes on to the floor at about x = 6.7. One ray can thus tell
    // all the masks apart.
    const glm::vec3 downRight = glm::normalize(glm::vec3(1.0f, -0.15f, 0.0f));

    struct Case {
        LayerMask mask;
        // No value means that the ray must miss.
        std::optional<ColliderId> expected;
    };
    const Case cases[] = {
        {kAllLayers, wall},
        {layerBit(10), wall},
        {layerBit(9), floor},
        {layerBit(9) | layerBit(10), wall},
        {layerBit(8), std::nullopt},
        {0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        const auto hit = world.raycast(origin, downRight, 20.0f, c.mask);
        // ASSERT rather than EXPECT, because the dereference of c.expected below relies on both
        // having a value or neither.
        ASSERT_EQ(hit.has_value(), c.expected.has_value());
        if (hit) {
            EXPECT_EQ(hit->collider, *c.expected);
        }
    }
}

TEST(PhysicsWorldQuery, RaycastAllKeepsTheNearestInOrder) {
    PhysicsWorld world;
    std::vector<ColliderId> posts;
    // Created far to near, so that id order and distance order disagree.
    for (int i = 10; i >= 1; --i) {
        // Inserting at the front undoes the creation order, so posts[0] is the post at x = 1.
        // Posts at even x are triggers, which puts them at the odd indices.
        posts.insert(posts.begin(), world.createCollider({}, {.shape = Box{{0.2f, 2.0f, 2.0f}},
                                                              .position = {static_cast<float>(i), 0.0f, 0.0f},
                                                              .isTrigger = i % 2 == 0}));
    }
    // Room for three of the ten hits: the query must keep the nearest ones, not the first it comes
    // across.
    std::array<RaycastHit, 3> few;
    const std::size_t count = world.raycastAll(glm::vec3(0.0f), {1.0f, 0.0f, 0.0f}, 100.0f, kAllLayers, few);
    ASSERT_EQ(count, 3u);
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(few[i].collider, posts[i]);
        // Each post is 0.2 thick, so its near face is 0.1 before its centre: 0.9, 1.9 and 2.9.
        EXPECT_NEAR(few[i].distance, static_cast<float>(i + 1) - 0.1f, 1e-4f);
    }

    std::array<RaycastHit, 16> many;
    EXPECT_EQ(world.raycastAll(glm::vec3(0.0f), {1.0f, 0.0f, 0.0f}, 100.0f, kAllLayers, many), 10u);
    // The fourth post begins at 3.9 and the fifth at 4.9, so a length of 4.5 takes in four.
    EXPECT_EQ(world.raycastAll(glm::vec3(0.0f), {1.0f, 0.0f, 0.0f}, 4.5f, kAllLayers, many), 4u);

    // Triggers must be dropped before the nearest three are chosen. Dropping them afterwards would
    // leave only the posts at 1 and 3, not those at 1, 3 and 5.
    const std::size_t solid = world.raycastAll(glm::vec3(0.0f), {1.0f, 0.0f, 0.0f}, 100.0f, kAllLayers, few,
                                               QueryTriggers::Ignore);
    ASSERT_EQ(solid, 3u);
    EXPECT_EQ(few[0].collider, posts[0]);
    EXPECT_EQ(few[1].collider, posts[2]);
    EXPECT_EQ(few[2].collider, posts[4]);
}

TEST(PhysicsWorldQuery, MeshIsHitOnceFromAboveAndNotFromBelow) {
    PhysicsWorld world;
    // A 4 × 4 quad at y = 0 split into two triangles, facing up.
    const ColliderId ground = world.createCollider(
        {}, {.shape = TriangleMesh{.vertices = {{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}},
                                   .indices = {0, 2, 1, 0, 3, 2}}});
    // Winding decides which side is solid. For 0, 2, 1 the edges (4,0,4) × (4,0,0) give (0,16,0),
    // so the face looks up; swapping two indices would turn it over.
    ASSERT_TRUE(ground);

    const auto hit = world.raycast({0.5f, 3.0f, 0.5f}, {0.0f, -1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, ground);
    expectVec(hit->normal, {0.0f, 1.0f, 0.0f}, 1e-5f);
    std::array<RaycastHit, 4> hits;
    // Straight down the shared edge, where both triangles report.
    EXPECT_EQ(world.raycastAll({0.0f, 3.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f, kAllLayers, hits), 1u);
    // The upward ray meets the back of the faces and passes through.
    EXPECT_FALSE(world.raycast({0.5f, -3.0f, 0.5f}, {0.0f, 1.0f, 0.0f}, 10.0f));

    // The mesh has to carry bodies as well as answer queries, so a ball is dropped on it and must
    // rest one radius above y = 0.
    const test::Ball ball = addBall(world, {0.0f, 2.0f, 0.0f});
    test::stepFor(world, 100);
    EXPECT_NEAR(world.pose(ball.body).position.y, 0.5f, 0.02f);
}

TEST(PhysicsWorldQuery, OverlapSphereListsByIdAndOnlyWhatItTouches) {
    PhysicsWorld world;
    const ColliderId near = world.createCollider({}, {.shape = Sphere{0.5f}, .position = {1.0f, 0.0f, 0.0f}});
    const ColliderId far = world.createCollider({}, {.shape = Sphere{0.5f}, .position = {5.0f, 0.0f, 0.0f}});
    const ColliderId box = world.createCollider({}, {.shape = Box{{1.0f, 1.0f, 1.0f}}, .position = {-1.0f, 0.0f, 0.0f},
                                                     .layer = 11});
    const test::Ball ball = addBall(world, {0.0f, 1.0f, 0.0f});
    (void)far;

    // The three surfaces are all 0.5 from the origin, within the radius of 0.8, while the far
    // sphere begins at 4.5. With equal distances only the ids can give the order, which here is
    // that of creation.
    EXPECT_EQ(listed(world.overlapSphere(glm::vec3(0.0f), 0.8f)), (std::vector<ColliderId>{near, box, ball.collider}));
    EXPECT_EQ(listed(world.overlapSphere(glm::vec3(0.0f), 0.8f, layerBit(11))), std::vector<ColliderId>{box});
    EXPECT_TRUE(world.overlapSphere({0.0f, -5.0f, 0.0f}, 1.0f).empty());
}

TEST(PhysicsWorldQuery, DisabledOrDestroyedCollidersLeaveQueriesAtOnce) {
    PhysicsWorld world;
    const ColliderId floor = addFloor(world);
    const ColliderId wall = addWall(world);
    const glm::vec3 down{0.0f, -1.0f, 0.0f};

    // No step runs anywhere in this test, so each change has to take effect in the call that makes
    // it.
    world.setEnabled(floor, false);
    EXPECT_FALSE(world.isEnabled(floor));
    EXPECT_FALSE(world.raycast({0.0f, 1.0f, 0.0f}, down, 5.0f));
    EXPECT_FALSE(world.sphereCast({0.0f, 2.0f, 0.0f}, 0.5f, down, 5.0f));
    EXPECT_TRUE(world.overlapSphere({0.0f, -0.5f, 0.0f}, 0.2f).empty());
    // Enabling it again brings back the same collider under the same id.
    world.setEnabled(floor, true);
    EXPECT_EQ(world.raycast({0.0f, 1.0f, 0.0f}, down, 5.0f)->collider, floor);

    world.destroyCollider(wall);
    EXPECT_FALSE(world.isValid(wall));
    // This ray would meet the wall at x = 4.5 if any trace of it were left.
    EXPECT_FALSE(world.raycast({0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 10.0f));
    EXPECT_TRUE(world.overlapSphere({5.0f, 2.0f, 0.0f}, 0.5f).empty());
}

TEST(PhysicsWorldQuery, PosesSetByCodeReachQueriesBeforeAnyStep) {
    PhysicsWorld world;
    const ColliderId plane = world.createCollider({}, {.shape = Box{{4.0f, 0.1f, 4.0f}}});
    // One shape is moved through its own collider id and the other through its body, since both
    // ways have to update what queries see.
    const BodyId mover = world.createBody({.isKinematic = true});
    const ColliderId moverShape = world.createCollider(mover, {.shape = Sphere{0.5f}});

    world.setPose(plane, {.position = {20.0f, 0.0f, 0.0f}});
    world.setPose(mover, {.position = {-20.0f, 0.0f, 0.0f}});

    EXPECT_EQ(world.raycast({20.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f)->collider, plane);
    EXPECT_EQ(world.raycast({-20.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f)->collider, moverShape);
    // Both shapes started at the origin, so a hit here would mean that a query still used an old
    // position.
    EXPECT_FALSE(world.raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f));
    EXPECT_EQ(world.pose(plane).position, glm::vec3(20.0f, 0.0f, 0.0f));
    // The collider's world pose follows its body, though only the body was moved.
    EXPECT_EQ(world.pose(moverShape).position, glm::vec3(-20.0f, 0.0f, 0.0f));
}

TEST(PhysicsWorldQuery, DegenerateQueriesFindNothing) {
    PhysicsWorld world;
    addFloor(world);
    std::array<RaycastHit, 2> hits;
    const glm::vec3 above{0.0f, 1.0f, 0.0f};
    const glm::vec3 down{0.0f, -1.0f, 0.0f};

    EXPECT_FALSE(world.raycast(above, glm::vec3(0.0f), 5.0f));
    EXPECT_FALSE(world.raycast(above, down, -1.0f));
    // A valid ray that is merely too short: it ends at y = 0.5, above the floor.
    EXPECT_FALSE(world.raycast(above, down, 0.5f));
    // With no room for results the count is 0, even though the floor lies on the ray.
    EXPECT_EQ(world.raycastAll(above, down, 5.0f, kAllLayers, std::span<RaycastHit>()), 0u);
    EXPECT_EQ(world.raycastAll(above, glm::vec3(0.0f), 5.0f, kAllLayers, hits), 0u);
    EXPECT_FALSE(world.sphereCast({0.0f, 2.0f, 0.0f}, 0.5f, glm::vec3(0.0f), 5.0f));
    EXPECT_FALSE(world.sphereCast({0.0f, 2.0f, 0.0f}, 0.5f, down, -2.0f));
    // An endless ray is cut to the world's reach rather than refused.
    EXPECT_TRUE(world.raycast(above, down, std::numeric_limits<float>::infinity()));
}

}  // namespace
}  // namespace engine
