/*
 * Builds small scenes through the fixture and asks Physics for raycasts, sphere casts and
 * overlaps. Many of the tests change a transform, layer, trigger flag or lifetime and query again
 * with no step between, since a query must see the scene as it stands at the call. Expected
 * distances and heights follow from the box sizes and positions given, so changing a scene means
 * working them out again. Some tests also hold query results across other queries, to check that
 * each keeps its own colliders.
 */
#include "engine/base/log.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "tests/engine/physics/components/physics_scene_fixture.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::PhysicsSceneTest;

class ColliderQueryTest : public PhysicsSceneTest {};

TEST_F(ColliderQueryTest, SphereCastTowardAWallReportsWhereItTouches) {
    floor();
    box("Wall", {5.5f, 1.0f, 0.0f}, {1.0f, 2.0f, 10.0f}, cWall);  // near face at x = 5
    // Resting on the floor: the cast must ignore the floor it already touches.
    const auto hit = Physics::sphereCast({0.0f, 0.5f, 0.0f}, 0.5f, {1.0f, 0.0f, 0.0f}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object(), scenes.findObject("Wall"));
    // The distance is how far the sphere's centre travels: 5 to the wall's face less the radius
    // 0.5. The point lies on the wall itself, at x = 5.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.x, 5.0f, 1e-3f);
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);

    // The mask leaves out the wall, and the floor under the sphere runs along the cast without
    // standing in its way, so nothing is hit.
    const auto groundOnly = Physics::sphereCast({0.0f, 0.5f, 0.0f}, 0.5f, {1.0f, 0.0f, 0.0f}, 20.0f, 1u << cGround);
    EXPECT_FALSE(groundOnly);
}

TEST_F(ColliderQueryTest, RaycastAllFillsTheCallersBufferNearestFirst) {
    for (int i = 0; i < 5; ++i) box("Block " + std::to_string(i), {2.0f * float(i + 1), 0.0f, 0.0f}, Vector3(1.0f));
    // Five blocks lie on the ray but the buffer holds three. The result is the number written, and
    // those must be the nearest ones.
    std::array<PhysicsHit, 3> hits;
    const std::size_t count = Physics::raycastAll({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 100.0f, kAllLayers, hits);
    ASSERT_EQ(count, 3u);
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(hits[i].object()->name(), "Block " + std::to_string(i));
        // Blocks are 1 wide with centres at 2, 4 and 6, so their near faces are at 1.5, 3.5 and
        // 5.5.
        EXPECT_NEAR(hits[i].distance, 2.0f * float(i + 1) - 0.5f, 1e-3f);
    }
}

TEST_F(ColliderQueryTest, MasksAndTriggerOptionFilterQueriesButTheMatrixDoesNot) {
    box("Ground", {0.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 4.0f}, cGround);
    // The zone spans y = 0.5 to 1.5, above the ground's top at y = 0, so a ray coming down from y
    // = 3 meets the zone first.
    SceneObject& zone = box("Zone", {0.0f, 1.0f, 0.0f}, Vector3(1.0f), 11);
    zone.getComponent<Collider>()->setTrigger(true);
    // These pairs no longer collide in the simulation, yet the queries below must still find both
    // objects. The mask and the trigger option alone decide what a query sees.
    physics.ignoreLayerCollision(cGround, 11);
    physics.ignoreLayerCollision(cPlayer, cGround);

    struct Case {
        const char* name;
        LayerMask mask;
        QueryTriggers triggers;
        const char* expected;  // nullptr: no hit
    };
    const Case cases[] = {
        {"all layers hits the trigger first", kAllLayers, QueryTriggers::Hit, "Zone"},
        {"ignoring triggers reaches the ground", kAllLayers, QueryTriggers::Ignore, "Ground"},
        {"ground mask", 1u << cGround, QueryTriggers::Hit, "Ground"},
        {"ground and wall mask", (1u << cGround) | (1u << cWall), QueryTriggers::Hit, "Ground"},
        {"wall mask", 1u << cWall, QueryTriggers::Hit, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = Physics::raycast({0.0f, 3.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f, c.mask, c.triggers);
        if (!c.expected) {
            EXPECT_FALSE(hit);
        } else {
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->object()->name(), c.expected);
        }
    }
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(cPlayer, cGround));
    EXPECT_FALSE(Physics::getIgnoreLayerCollision(cPlayer, cWall));
}

TEST_F(ColliderQueryTest, BadQueriesFindNothing) {
    floor();
    // The floor lies below, so a usable downward ray would hit it. A zero direction or a negative
    // length has to give no hit instead.
    EXPECT_FALSE(Physics::raycast({0.0f, 1.0f, 0.0f}, Vector3(0.0f), 10.0f));
    EXPECT_FALSE(Physics::raycast({0.0f, 1.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, -1.0f));
    EXPECT_FALSE(Physics::sphereCast({0.0f, 2.0f, 0.0f}, 0.5f, Vector3(0.0f), 10.0f));
}

TEST_F(ColliderQueryTest, DisabledDestroyedAndInactiveCollidersLeaveQueriesAtOnce) {
    struct Case {
        const char* name;
        // The lambdas capture nothing, which lets them convert to a plain function pointer. All
        // five share this signature, whether or not they need the scene manager.
        void (*remove)(SceneManager&, SceneObject&);
    };
    const Case cases[] = {
        {"collider disabled", [](SceneManager&, SceneObject& o) { o.getComponent<Collider>()->setEnabled(false); }},
        {"object deactivated", [](SceneManager&, SceneObject& o) { o.setActive(false); }},
        {"object destroyed", [](SceneManager& s, SceneObject& o) { s.destroy(o); }},
        {"parent destroyed", [](SceneManager& s, SceneObject& o) { s.destroy(o.transform().parent()->sceneObject()); }},
        {"collider destroyed", [](SceneManager& s, SceneObject& o) { s.destroy(*o.getComponent<Collider>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& holder = scenes.createObject("Holder");
        SceneObject& target = box("Target", {0.0f, 0.0f, 0.0f}, Vector3(1.0f));
        target.transform().setParent(&holder.transform());
        // Shows that the target can be found before it is removed; otherwise the empty result
        // below would prove nothing.
        ASSERT_EQ(Physics::overlapSphere(Vector3(0.0f), 0.2f).size(), 1u);
        c.remove(scenes, target);
        // No step runs after the removal, so a destroyed object must be gone from queries even
        // before the end of the frame frees it.
        EXPECT_TRUE(Physics::overlapSphere(Vector3(0.0f), 0.2f).empty());
        EXPECT_FALSE(Physics::raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f));
        // Clears away a target that was merely disabled along with its holder, so that the next
        // round's overlap finds one collider again.
        scenes.destroy(holder);
        steps(1);  // the end of the frame frees them
    }
}

// A walk over one query's colliders calls handlers, and a handler may query
// again; the walk must still see its own colliders, however many the inner
// query finds.
TEST_F(ColliderQueryTest, AQueryMadeDuringAWalkLeavesTheWalkedResultsAsTheyWere) {
    box("Near A", {0.0f, 0.0f, 0.0f}, Vector3(1.0f));
    box("Near B", {0.5f, 0.0f, 0.0f}, Vector3(1.0f));
    constexpr int cCrowd = 300;  // more than the store starts with room for
    for (int i = 0; i < cCrowd; ++i) box("Far", {20.0f, 0.0f, 0.0f}, Vector3(1.0f));

    std::vector<std::string> walked;
    std::vector<std::size_t> innerCounts;
    // The temporary result lives until the loop ends, while each pass makes and drops another
    // result with 300 colliders. If the two shared storage without care, growing it or writing
    // from its start would spoil the walk.
    for (Collider* near : Physics::overlapSphere(Vector3(0.0f), 0.3f)) {
        const Overlaps inner = Physics::overlapSphere({20.0f, 0.0f, 0.0f}, 0.3f);
        innerCounts.push_back(inner.size());
        walked.push_back(near->sceneObject().name());
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"Near A", "Near B"}));
    EXPECT_EQ(innerCounts, (std::vector<std::size_t>{cCrowd, cCrowd}));

    // Held out of order, each still reads its own.
    struct Held {
        // The query runs as a Held is constructed, so its result lives exactly as long as the
        // object.
        Overlaps crowd = Physics::overlapSphere({20.0f, 0.0f, 0.0f}, 0.3f);
    };
    // On the heap, the first result can be released before the second. Plain locals would be
    // released in reverse order and leave this case untested.
    auto held = std::make_unique<Held>();
    const Overlaps nearOnes = Physics::overlapSphere(Vector3(0.0f), 0.3f);
    held.reset();
    // Made after the older result has gone but while nearOnes is still held, so it must not take
    // over the space nearOnes reads from.
    const Overlaps again = Physics::overlapSphere({20.0f, 0.0f, 0.0f}, 0.3f);
    ASSERT_EQ(nearOnes.size(), 2u);
    EXPECT_EQ(nearOnes[0]->sceneObject().name(), "Near A");
    EXPECT_EQ(nearOnes[1]->sceneObject().name(), "Near B");
    EXPECT_EQ(again.size(), std::size_t(cCrowd));
}

TEST_F(ColliderQueryTest, TransformsMovedByCodeThroughParentsArePushedBeforeAQuery) {
    SceneObject& grandparent = scenes.createObject("Grandparent");
    SceneObject& parent = scenes.createObject("Parent", &grandparent.transform());
    SceneObject& plate = box("Plate", Vector3(0.0f), {2.0f, 0.2f, 2.0f});
    plate.transform().setParent(&parent.transform(), false);
    grandparent.transform().setPosition({10.0f, 0.0f, 0.0f});
    parent.transform().setLocalPosition({0.0f, 1.0f, 0.0f});

    // No step has run since the moves. The plate stands at x = 10 from the grandparent and y = 1
    // from the parent, and half its thickness of 0.2 puts the top at 1.1.
    const auto hit = Physics::raycast({10.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->transform(), &plate.transform());
    EXPECT_EQ(&hit->transform()->parent()->parent()->sceneObject(), &grandparent);
    EXPECT_NEAR(hit->point.y, 1.1f, 1e-4f);

    // The parent's offset of 1 is scaled along with the plate.
    grandparent.transform().setLocalScale(2.0f);  // the plate doubles: top at 2 + 0.2
    const auto scaled = Physics::raycast({10.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(scaled);
    EXPECT_NEAR(scaled->point.y, 2.2f, 1e-4f);
}

TEST_F(ColliderQueryTest, CollidersFollowTheirObjectsTagLayerAndRunTimeSettings) {
    SceneObject& plate = box("Plate", Vector3(0.0f), {2.0f, 0.2f, 2.0f});
    plate.setTag("Water");
    const LayerMask ground = 1u << cGround;
    ASSERT_TRUE(Physics::raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f, ground));
    EXPECT_TRUE(Physics::raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f)->collider->compareTag("Water"));

    // The new layer has to count at once: the ground mask stops matching, and an unmasked ray
    // reports the wall layer.
    plate.setLayer(cWall);
    EXPECT_FALSE(Physics::raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f, ground));
    EXPECT_EQ(Physics::raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f)->collider->layer(), cWall);

    plate.getComponent<Collider>()->setTrigger(true);
    EXPECT_FALSE(Physics::raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f, kAllLayers, QueryTriggers::Ignore));

    // From here on this local hides the fixture's box() helper.
    auto& box = *plate.getComponent<BoxCollider>();
    LogCapture log;
    // One negative side refuses the whole size, so the old one stays in full and a message names
    // the object.
    box.setSize({1.0f, -1.0f, 1.0f});
    EXPECT_EQ(box.size(), Vector3(2.0f, 0.2f, 2.0f));
    EXPECT_TRUE(log.contains("[BoxCollider] 'Plate': size must be positive"));
}

TEST_F(ColliderQueryTest, SphereCentreOffsetsTheShapeOnStaticsAndBodies) {
    // Without gravity the ball keeps its height and speed, so its end position can be worked out
    // exactly.
    physics.setGravity(Vector3(0.0f));
    SceneObject& post = scenes.createObject("Post");
    // A centre 2 up with the default radius of 0.5 puts the top at 2.5, the height both rays below
    // expect.
    post.addComponent<SphereCollider>().setCenter({0.0f, 2.0f, 0.0f});
    SceneObject& rolling = ball("Rolling", {5.0f, 0.0f, 0.0f});
    rolling.getComponent<SphereCollider>()->setCenter({0.0f, 2.0f, 0.0f});
    rolling.getComponent<RigidBody>()->setVelocity({1.0f, 0.0f, 0.0f});
    // At speed 1 the fifty steps carry the ball from x = 5 to x = 6, which makes each step 0.02 s.
    steps(50);

    const auto atPost = Physics::raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(atPost);
    EXPECT_NEAR(atPost->point.y, 2.5f, 1e-3f);
    EXPECT_NEAR(rolling.transform().position().x, 6.0f, 1e-3f);
    // The offset belongs to the shape, so the object's own position must not take it on.
    EXPECT_NEAR(rolling.transform().position().y, 0.0f, 1e-4f);
    const auto atBall = Physics::raycast({6.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(atBall);
    EXPECT_EQ(atBall->object(), &rolling);
    EXPECT_NEAR(atBall->point.y, 2.5f, 1e-3f);
}

TEST_F(ColliderQueryTest, BallRestsOnAMeshFloor) {
    SceneObject& ground = scenes.createObject("Ground");
    // Inactive while the collider is added and given its mesh, so the object becomes active with a
    // complete shape.
    ground.setActive(false);
    // A flat square at y = 0 made of two triangles, wound so that both face up. For 0, 2, 1 the
    // edges (10, 0, 10) and (10, 0, 0) have the cross product (0, 100, 0).
    ground.addComponent<MeshCollider>().setMesh(
        {.vertices = {{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, {-5.0f, 0.0f, 5.0f}},
         .triangles = {0, 2, 1, 0, 3, 2}});
    ground.setActive(true);
    SceneObject& sphere = ball("Ball", {0.5f, 2.0f, 0.3f});
    steps(100);
    EXPECT_NEAR(sphere.transform().position().y, 0.5f, 0.02f);

    LogCapture log;
    // Indices 1 and 2 point past the single vertex. The mesh is refused and the old one stays,
    // with its two triangles of three indices each.
    ground.getComponent<MeshCollider>()->setMesh({.vertices = {Vector3(0.0f)}, .triangles = {0, 1, 2}});
    EXPECT_EQ(ground.getComponent<MeshCollider>()->mesh().triangles.size(), 6u);
    EXPECT_TRUE(log.contains("[MeshCollider] 'Ground'"));
}

}  // namespace
}  // namespace engine
