/*
 * Exercises ObjectHolder on a three-level tree whose root is moved and turned, so that local and
 * world coordinates differ. A holder is built either from a path below a parent or from an object
 * itself, and the tests check its effect on the scene objects directly. A holder with no object,
 * whether never found or destroyed later, has to answer null or false and ignore its setters.
 */
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "screens/object_holder.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using engine::Vector3;

void expectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class ObjectHolderTest : public ::testing::Test {
protected:
    ObjectHolderTest() {
        // Without this offset and quarter turn a local and a world write of the same numbers would
        // land on the same spot.
        parent.transform().setLocalPosition(Vector3(10.0f, 0.0f, 0.0f));
        parent.transform().setLocalRotation(engine::euler(0.0f, 90.0f, 0.0f));
    }

    engine::Engine engine;
    // Members initialise in declaration order, so the engine comes first and a parent precedes its
    // child.
    engine::SceneObject& parent = engine.scenes().createObject("Window");
    engine::SceneObject& middle = engine.scenes().createObject("Choise01", &parent.transform());
    engine::SceneObject& held = engine.scenes().createObject("Video4Choise", &middle.transform());
};

TEST_F(ObjectHolderTest, SetPosIsLocalAndSetPosRotIsWorldUnderAMovedTurnedParent) {
    ObjectHolder holder("Choise01/Video4Choise", parent);
    ASSERT_EQ(holder.getTransform(), &held.transform());
    const Vector3 spot(0.0f, 0.0f, 5.0f);
    const engine::Quaternion turn = engine::euler(0.0f, 30.0f, 0.0f);

    holder.setPos(spot);
    holder.setRotation(turn);
    EXPECT_EQ(held.transform().localPosition(), spot);
    // The local offset of 5 adds to the parent's x of 10, giving 15.
    expectNear(held.transform().position(), Vector3(15.0f, 0.0f, 0.0f));  // +z turned onto +x

    holder.setPosRot(spot, turn);
    expectNear(held.transform().position(), spot);
    EXPECT_LT(engine::angleBetween(held.transform().rotation(), turn), 1e-3f);
    EXPECT_NE(held.transform().localPosition(), spot);
}

TEST_F(ObjectHolderTest, IsActiveAsksTheHierarchy) {
    ObjectHolder holder(held);
    middle.setActive(false);
    // The object's own flag is on here, but its inactive parent decides the answer.
    holder.setActive(true);
    EXPECT_FALSE(holder.isActive());
    middle.setActive(true);
    EXPECT_TRUE(holder.isActive());
    holder.setActive(false);
    EXPECT_FALSE(held.activeSelf());
}

TEST_F(ObjectHolderTest, MissingObjectIsLoggedAndEveryOperationDoesNothing) {
    engine::LogCapture log;
    ObjectHolder deep("Video4Choise", parent);  // a bare name finds direct children only
    EXPECT_TRUE(log.contains("[ObjectHolder] no object 'Video4Choise' below 'Window'"));
    EXPECT_EQ(deep.getTransform(), nullptr);
    deep.setActive(false);
    deep.setPos(Vector3(1.0f));
    deep.setPosRot(Vector3(1.0f), engine::identityRotation());
    EXPECT_FALSE(deep.isActive());
    EXPECT_TRUE(held.activeSelf());

    // Built while the object still exists, so this covers losing the target rather than failing to
    // find it.
    ObjectHolder destroyed(held);
    engine.scenes().destroy(held);
    EXPECT_EQ(destroyed.getTransform(), nullptr);
    destroyed.setPos(Vector3(1.0f));
}

}  // namespace
}  // namespace tw
