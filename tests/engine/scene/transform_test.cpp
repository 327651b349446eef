/*
 * Checks transform arithmetic and hierarchy rules on one small tree whose expected values can be
 * worked out by hand. The parent is moved, turned and scaled, so a world value of the child is
 * right only if all three are applied in the proper order. Later tests reparent, reorder and
 * search the same tree, and some steps build on the placement left by the step before.
 */
#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Compares with a tolerance because turning by 90 degrees in floating point leaves tiny residues
// where exact zeros are expected.
void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class TransformTest : public ::testing::Test {
protected:
    TransformTest() {
        parent.transform().setLocalPosition(Vector3(10, 0, 0));
        parent.transform().setLocalRotation(euler(0, 90, 0));
        parent.transform().setLocalScale(2.0f);
        child.transform().setLocalPosition(Vector3(0, 0, 1));
    }

    // Members are initialised in this order, and each needs the ones before it: the child is
    // created under the parent's transform.
    Engine engine;
    SceneManager& scenes = engine.scenes();
    SceneObject& parent = scenes.createObject("Parent");
    SceneObject& child = scenes.createObject("Child", &parent.transform());
};

TEST_F(TransformTest, WorldValuesComposeDownTheChain) {
    Transform& t = child.transform();
    expectNear(t.position(), Vector3(12, 0, 0));  // +z turned onto +x, doubled
    expectNear(t.forward(), Vector3(1, 0, 0));
    expectNear(t.right(), Vector3(0, 0, -1));
    expectNear(t.up(), Vector3(0, 1, 0));
    expectNear(t.lossyScale(), Vector3(2));
    expectNear(t.inverseTransformPoint(t.transformPoint(Vector3(1, 2, 3))), Vector3(1, 2, 3));
    expectNear(t.transformDirection(Vector3(0, 0, 1)), Vector3(1, 0, 0));
    expectNear(t.inverseTransformDirection(Vector3(1, 0, 0)), Vector3(0, 0, 1));

    // The parent is at (10, 0, 0), so the world offset is (0, 4, 0). The yaw leaves y alone and
    // the scale of 2 halves it to 2.
    t.setPosition(Vector3(10, 4, 0));
    expectNear(t.localPosition(), Vector3(0, 2, 0));
    // The rotation given is a world one: forward is world +z even though the parent is still
    // turned.
    t.setPositionAndRotation(Vector3(10, 0, 2), identityRotation());
    expectNear(t.forward(), Vector3(0, 0, 1));
}

TEST_F(TransformTest, RotateAboutLocalOrWorldAxisAndTranslateInSelfSpace) {
    Transform& t = child.transform();
    t.rotate(Vector3(1, 0, 0), 90.0f);  // local pitch: forward tilts down
    expectNear(t.forward(), Vector3(0, -1, 0));
    t.setLocalRotation(identityRotation());
    // The parent's yaw of 90 and this one add up to 180, so forward points to -z.
    t.rotate(Vector3(0, 1, 0), 90.0f, Space::World);
    expectNear(t.forward(), Vector3(0, 0, -1));

    t.setLocalRotation(identityRotation());
    // Puts the child on the parent's origin at (10, 0, 0), so the unit step below ends at x = 11,
    // not 12.
    t.setLocalPosition(Vector3(0));
    t.translate(Vector3(0, 0, 1));  // along its own forward (world +x), scale aside
    expectNear(t.position(), Vector3(11, 0, 0));
    t.translate(Vector3(0, 0, 1), Space::World);
    expectNear(t.position(), Vector3(11, 0, 1));
}

TEST_F(TransformTest, ReparentKeepsWorldOrLocalPlacement) {
    SceneObject& other = scenes.createObject("Other");
    other.transform().setLocalPosition(Vector3(0, 5, 0));

    // By default the world placement is kept. Under Other at (0, 5, 0), the world position (12, 0,
    // 0) becomes the local position (12, -5, 0).
    child.transform().setParent(&other.transform());
    expectNear(child.transform().position(), Vector3(12, 0, 0));
    expectNear(child.transform().lossyScale(), Vector3(2));
    expectNear(child.transform().forward(), Vector3(1, 0, 0));

    // With false the local numbers stay instead, so the (12, -5, 0) worked out under Other is
    // carried over and the child moves in the world.
    child.transform().setParent(&parent.transform(), false);
    expectNear(child.transform().localPosition(), Vector3(12, -5, 0));

    child.transform().setParent(nullptr);
    EXPECT_EQ(child.scene(), scenes.activeScene());
    EXPECT_EQ(child.transform().parent(), nullptr);
}

TEST_F(TransformTest, ParentingUnderItsOwnDescendantIsRefused) {
    LogCapture log;
    parent.transform().setParent(&child.transform());
    EXPECT_TRUE(log.contains("[SceneManager] cannot parent 'Parent' under its own descendant 'Child'"));
    EXPECT_EQ(parent.transform().parent(), nullptr);
    EXPECT_EQ(child.transform().parent(), &parent.transform());
}

TEST_F(TransformTest, SiblingOrderAndFirstSibling) {
    SceneObject& b = scenes.createObject("B", &parent.transform());
    SceneObject& c = scenes.createObject("C", &parent.transform());
    EXPECT_EQ(c.transform().siblingIndex(), 2);
    // The order goes from child, B, C to C, child, B, and the move of B to index 1 then gives C,
    // B, child.
    c.transform().setAsFirstSibling();
    EXPECT_EQ(&parent.transform().child(0), &c.transform());
    EXPECT_EQ(&parent.transform().child(1), &child.transform());
    b.transform().setSiblingIndex(1);
    EXPECT_EQ(&parent.transform().child(1), &b.transform());
    child.transform().setAsLastSibling();
    EXPECT_EQ(child.transform().siblingIndex(), 2);

    parent.transform().setAsLastSibling();  // roots order within their scene
    // Parent is the only root here, so last is also index 0.
    EXPECT_EQ(parent.transform().siblingIndex(), 0);
}

TEST_F(TransformTest, FindWalksDirectChildrenPerSegmentIncludingInactive) {
    SceneObject& hand = scenes.createObject("Hand", &child.transform());
    scenes.createObject("Deep", &hand.transform());
    // Unlike the scene manager's lookups, find() still goes through an inactive object.
    child.setActive(false);
    Transform& root = parent.transform();
    EXPECT_EQ(root.find("Child"), &child.transform());
    EXPECT_EQ(root.find("Child/Hand"), &hand.transform());
    EXPECT_NE(root.find("Child/Hand/Deep"), nullptr);
    EXPECT_EQ(root.find("Hand"), nullptr);  // not a direct child
    EXPECT_EQ(root.find("Child/Nope"), nullptr);
    EXPECT_EQ(root.find(""), nullptr);
}

TEST_F(TransformTest, IdsAreStableAndDistinct) {
    EXPECT_NE(parent.id(), child.id());
    // A path search goes by the current name, so the new one works at once.
    child.setName("Renamed");
    EXPECT_EQ(parent.transform().find("Renamed"), &child.transform());
}

}  // namespace
}  // namespace engine
