/*
 * Writes small scene files with physics components and checks what the scene loader makes of them.
 * Broken values must make the load fail, with an error that names the object's path and the field,
 * and good values must be readable from the live components. The load helper wraps component JSON
 * in a nested scene, writes it and loads it in one call, so a test supplies just the component
 * text. The layer test writes its own scene, because a layer is set on the object and not on a
 * component.
 */
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "tests/engine/scene/scene_files_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

class PhysicsSceneDataTest : public testing::SceneFilesTest {
protected:
    PhysicsModule& physics = engine.get<PhysicsModule>();

    // One object "Thing" holding the given component entry.
    bool load(const std::string& component, std::string& error) {
        // The text is pasted between the brackets of the components array, so several entries
        // separated by commas work as well as one; the valid-load test passes three this way.
        write("scenes", "s",
              R"({"objects": [{"name": "Holder", "children": [{"name": "Thing", "components": [)" + component +
                  "]}]}]}");
        return scenes.loadSceneNow("s", LoadMode::Single, error);
    }
};

TEST_F(PhysicsSceneDataTest, ValuesThatMakeNoShapeOrBodyAreRefusedNamingTheObject) {
    struct Case {
        const char* component;
        const char* field;
    };
    // The mesh rows break one rule each: no triangles at all, an index of 1 where a single vertex
    // leaves 0 as the sole valid index, and two indices, which do not make up a whole triangle.
    const Case cases[] = {
        {R"({"type": "SphereCollider", "fields": {"mRadius": 0}})", "SphereCollider.mRadius"},
        {R"({"type": "SphereCollider", "fields": {"mRadius": -0.5}})", "SphereCollider.mRadius"},
        {R"({"type": "BoxCollider", "fields": {"mSize": [1, 0, 1]}})", "BoxCollider.mSize"},
        {R"({"type": "MeshCollider", "fields": {"mMesh": {"vertices": [[0, 0, 0]], "triangles": []}}})",
         "MeshCollider.mMesh"},
        {R"({"type": "MeshCollider", "fields": {"mMesh": {"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]}}})",
         "MeshCollider.mMesh"},
        {R"({"type": "MeshCollider", "fields": {"mMesh": {"vertices": [], "triangles": [0, 1]}}})",
         "MeshCollider.mMesh"},
        {R"({"type": "RigidBody", "fields": {"mMass": -1}})", "RigidBody.mMass"},
        {R"({"type": "SphereCollider", "fields": {"mFriction": "high"}})", "SphereCollider.mFriction"},
        {R"({"type": "SphereCollider", "fields": {"mRollingFriction": -0.1}})", "SphereCollider.mRollingFriction"},
        {R"({"type": "RigidBody", "fields": {"mAngularDrag": -1}})", "RigidBody.mAngularDrag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        std::string error;
        // Each case writes scene "s" again, so the load sees the current row and not the one
        // before it.
        EXPECT_FALSE(load(c.component, error));
        // The error gives the path from the root, with a slash between parent and child, which is
        // why Thing is nested under Holder.
        EXPECT_NE(error.find("object 'Holder/Thing'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}

TEST_F(PhysicsSceneDataTest, ALayerOutsideTheMaskIsRefused) {
    write("scenes", "s", R"({"objects": [{"name": "Ball", "layer": 32, "components": [{"type": "SphereCollider"}]}]})");
    std::string error;
    EXPECT_FALSE(scenes.loadSceneNow("s", LoadMode::Single, error));
    // Layer belongs to the object, so the message has the bare field name without a component type
    // in front.
    EXPECT_NE(error.find("object 'Ball', field 'layer'"), std::string::npos) << error;
}

TEST_F(PhysicsSceneDataTest, AValidMeshAndBodyLoadWithTheirValues) {
    std::string error;
    // This has to be an ASSERT: the lookups below dereference components that exist only after a
    // successful load.
    ASSERT_TRUE(load(R"({"type": "MeshCollider", "fields": {"mMesh": {
                        "vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "triangles": [0, 2, 1]}}},
                        {"type": "RigidBody", "fields": {"mMass": 2.5, "mIsKinematic": true, "mDrag": 0.5,
                         "mAngularDrag": 2, "mMaxAngularVelocity": 20}},
                        {"type": "SphereCollider", "fields": {"mRollingFriction": 0.02}})",
                     error))
        << error;
    SceneObject* thing = scenes.findObject("Holder/Thing");
    ASSERT_NE(thing, nullptr);
    // The index order must survive loading, since it decides which way the triangle faces: 0, 2, 1
    // winds so that the normal points to +y, and 0, 1, 2 would turn it over.
    EXPECT_EQ(thing->getComponent<MeshCollider>()->mesh().triangles, (std::vector<std::uint32_t>{0, 2, 1}));
    EXPECT_FLOAT_EQ(thing->getComponent<RigidBody>()->mass(), 2.5f);
    EXPECT_TRUE(thing->getComponent<RigidBody>()->isKinematic());
    EXPECT_FLOAT_EQ(thing->getComponent<RigidBody>()->drag(), 0.5f);
    EXPECT_FLOAT_EQ(thing->getComponent<RigidBody>()->angularDrag(), 2.0f);
    EXPECT_FLOAT_EQ(thing->getComponent<RigidBody>()->maxAngularVelocity(), 20.0f);
    EXPECT_FLOAT_EQ(thing->getComponent<SphereCollider>()->rollingFriction(), 0.02f);
}

}  // namespace
}  // namespace engine
