/*
 * Calls HomeFruitTree::updateTree with a level, a fruit kind and a template, then reads the result
 * off the scene: which children are active, how the anchors are scaled and which copies hang under
 * them. The fixture creates the named children in its constructor, so they exist before a test
 * body builds its HomeFruitTree on the same transform. Both tests make several updates on one
 * tree, and later checks depend on what earlier updates left behind.
 */
#include "core/home_fruit_tree.h"

#include "app/demo_module.h"

#include "engine/loop/engine.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

// A tree with its four growth models and four anchors; the authored "Orb"
// stands in for a fruit model.
class HomeFruitTreeTest : public ::testing::Test {
protected:
    HomeFruitTreeTest() {
        for (int i = 0; i < 4; ++i) {
            scenes.createObject("Level" + std::to_string(i), &tree.transform());
            scenes.createObject("Fruits0" + std::to_string(i), &tree.transform());
        }
    }

    engine::SceneObject& part(const std::string& name) { return tree.transform().find(name)->sceneObject(); }
    // The shown model's index, then "1" or "0" per anchor.
    std::string shown() {
        // Each active model adds its digit, so one left on by mistake shows up: level 4 reads "3
        // 0011", while models 2 and 3 together would read "23 0011".
        std::string text;
        for (int i = 0; i < 4; ++i) {
            if (part("Level" + std::to_string(i)).activeSelf()) text += std::to_string(i);
        }
        text += " ";
        for (int i = 0; i < 4; ++i) text += part("Fruits0" + std::to_string(i)).activeSelf() ? "1" : "0";
        return text;
    }
    engine::SceneObject* copyAt(int anchor) {
        // Looks at the first child only; an anchor without children gives null.
        const engine::Transform& at = part("Fruits0" + std::to_string(anchor)).transform();
        return at.childCount() == 0 ? nullptr : &at.child(0).sceneObject();
    }
    float anchorScale(int anchor) { return part("Fruits0" + std::to_string(anchor)).transform().localScale().x; }

    engine::Engine engine;
    engine::SceneManager& scenes = engine.scenes();
    engine::SceneObject& tree = scenes.createObject("Tree");
    const engine::Template* orb = demoOrb(engine);

    // Static, with the engine passed in, because it runs as the initialiser of orb while the
    // fixture is still being constructed; engine is declared earlier and so is ready.
    static const engine::Template* demoOrb(engine::Engine& engine) {
        engine.add<app::DemoModule>();  // the Orb spins
        return engine.library().getTemplate("Orb");
    }
};

TEST_F(HomeFruitTreeTest, EachLevelBandShowsItsModelAndAnchorsAtItsScale) {
    HomeFruitTree fruitTree(tree.transform());
    struct Case {
        int level;
        const char* shown;
        float scale;  // of the shown anchors; 0 for none
    };
    const Case cases[] = {{-1, "0 0000", 0}, {0, "1 0000", 0},   {1, "1 0000", 0},   {2, "2 1000", 0.3f},
                          {3, "2 1000", 0.3f}, {4, "3 0011", 0.3f}, {5, "3 0011", 0.3f}, {6, "3 0111", 0.5f},
                          {7, "3 0111", 0.6f}, {8, "3 0111", 0.7f}, {9, "3 0111", 0.5f}};
    // The cases share one tree and run in this order. Anchor 0 is last shown at level 3 with 0.3,
    // so it still has that scale after level 9 has given the shown anchors 0.5.
    for (const Case& c : cases) {
        fruitTree.updateTree(c.level, FruitKind::Apple, orb);
        EXPECT_EQ(shown(), c.shown) << c.level;
        for (int i = 0; i < 4; ++i) {
            if (c.scale > 0 && part("Fruits0" + std::to_string(i)).activeSelf()) {
                EXPECT_EQ(anchorScale(i), c.scale) << c.level;
            }
        }
    }
    // Hidden anchors keep the scale they had.
    EXPECT_EQ(anchorScale(0), 0.3f);
}

TEST_F(HomeFruitTreeTest, CopiesAreMadeOnlyWhenTheFruitChangesAndInvalidKeepsThem) {
    HomeFruitTree fruitTree(tree.transform());
    fruitTree.updateTree(2, FruitKind::Apple, orb);
    std::vector<engine::SceneObject*> first;
    for (int i = 0; i < 4; ++i) {
        first.push_back(copyAt(i));
        ASSERT_NE(first.back(), nullptr) << "every anchor gets one, shown or not";
        EXPECT_EQ(first.back()->transform().localPosition(), engine::Vector3(0.0f));
    }
    fruitTree.updateTree(7, FruitKind::Apple, orb);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(copyAt(i), first[std::size_t(i)]) << "a level change keeps them";

    // With Apple, level 9 shows "3 0111"; Invalid overrides the level and leaves model 0 without
    // anchors.
    fruitTree.updateTree(9, FruitKind::Invalid, orb);
    EXPECT_EQ(shown(), "0 0000");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(copyAt(i), first[std::size_t(i)]);

    // Invalid was remembered, so the same fruit again is a change.
    fruitTree.updateTree(4, FruitKind::Apple, orb);
    engine.step();  // the old copies go at the end of the frame
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(copyAt(i), nullptr);
        // The old copy was still alive when the new one was made, so the addresses cannot match
        // through reuse.
        EXPECT_NE(copyAt(i), first[std::size_t(i)]);
        EXPECT_EQ(part("Fruits0" + std::to_string(i)).transform().childCount(), 1);
    }
}

}  // namespace
}  // namespace tw
