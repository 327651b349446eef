/*
 * Passes hand-made ray hits to the fading logic and watches which material each building's
 * renderer ends up with. Every update gets the full list of buildings now in line: newcomers take
 * the transparent material, those no longer listed take the opaque one. No ray is cast, so a test
 * decides the hits and their order itself.
 */
#include "ball/building_fade.h"

#include "engine/loop/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace tw {
namespace {

// Ten buildings, each a collider with a renderer, and the hits a ray through
// some of them would give.
class BuildingFadeTest : public ::testing::Test {
protected:
    BuildingFadeTest() {
        for (int i = 0; i < 10; ++i) {
            engine::SceneObject& object = engine.scenes().createObject("Building" + std::to_string(i));
            // Plain pointers to components that belong to their scene objects; the vectors only
            // give access by building number.
            colliders.push_back(&object.addComponent<engine::BoxCollider>());
            renderers.push_back(&object.addComponent<engine::MeshRenderer>());
        }
    }
    std::vector<engine::PhysicsHit> hitsOn(std::initializer_list<int> indices) {
        std::vector<engine::PhysicsHit> hits;
        for (int i : indices) hits.push_back({.collider = engine::Ref<engine::Collider>(colliders[std::size_t(i)])});
        return hits;
    }
    // Null until a material is set, which is how the tests recognise a renderer that was left
    // alone.
    const engine::Material* materialOf(int i) { return renderers[std::size_t(i)]->sharedMaterial().get(); }

    engine::Engine engine;
    std::vector<engine::BoxCollider*> colliders;
    std::vector<engine::MeshRenderer*> renderers;
    std::shared_ptr<engine::Material> transparent = std::make_shared<engine::Material>("Transparent");
    std::shared_ptr<engine::Material> opaque = std::make_shared<engine::Material>("Default");
    BuildingFade fade;
};

TEST_F(BuildingFadeTest, ABuildingStaysFadedWhileInLineAndGetsTheDefaultOnceOut) {
    fade.update(hitsOn({0, 1}), transparent, opaque);
    EXPECT_EQ(materialOf(0), transparent.get());
    EXPECT_EQ(materialOf(1), transparent.get());
    // Clearing the material by hand leaves a mark: had the next update set it again, the null
    // would be gone.
    renderers[0]->setSharedMaterial(nullptr);  // not set again while it stays in line
    // Building 2 is hit twice but counts once, so with building 0 two are faded.
    fade.update(hitsOn({0, 2, 2}), transparent, opaque);
    EXPECT_EQ(materialOf(0), nullptr);
    EXPECT_EQ(materialOf(1), opaque.get());
    EXPECT_EQ(materialOf(2), transparent.get());
    EXPECT_EQ(fade.fadedCount(), 2);
    fade.restore(opaque);
    EXPECT_EQ(materialOf(2), opaque.get());
    EXPECT_EQ(fade.fadedCount(), 0);
}

TEST_F(BuildingFadeTest, OnlyTheFirstEightAreFadedAndADestroyedOneDropsOut) {
    fade.update(hitsOn({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), transparent, opaque);
    EXPECT_EQ(fade.fadedCount(), 8);
    // The ninth hit is past the limit of eight and is ignored, so its renderer receives neither
    // material.
    EXPECT_EQ(materialOf(8), nullptr);
    // Read before the destruction, so the later check need not go through the collider.
    const int gone = colliders[3]->sceneObject().id();
    engine.scenes().destroy(colliders[3]->sceneObject());
    fade.update(hitsOn({0}), transparent, opaque);
    EXPECT_EQ(fade.fadedCount(), 1);
    EXPECT_FALSE(fade.isFaded(gone));
    // Building 7 was the eighth and last one faded, and it is restored although building 3 was
    // destroyed in the same round.
    EXPECT_EQ(materialOf(7), opaque.get());
}

}  // namespace
}  // namespace tw
