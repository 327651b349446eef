/*
 * Shows a tree's growth stage and hangs its fruit. The constructor looks up the models and anchors
 * once; updateTree then switches the level model, lets showAnchors pick the visible anchors and
 * their scale, and has replaceFruitCopies make new copies when the fruit changes. currentFruit
 * carries the last fruit from one update to the next.
 */
#include "core/home_fruit_tree.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"

namespace tw {
namespace {

// Levels 0 and 1 share model 1, 2 and 3 share model 2, and higher ones use model 3; model 0 is
// left for negative levels.
int modelForLevel(int level) {
    if (level < 0) return 0;
    if (level <= 1) return 1;
    if (level <= 3) return 2;
    return 3;
}

}  // namespace

// The transform is kept by reference, so it must outlive this object.
HomeFruitTree::HomeFruitTree(engine::Transform& tree) : treeTransform(tree) {
    for (int i = 0; i < cLevelModels; ++i) {
        engine::Transform* model = tree.find(engine::format("Level{0}", i));
        // A model that is not found leaves its slot empty, and updateTree skips it.
        if (model) levelModels[std::size_t(i)] = &model->sceneObject();
    }
    for (int i = 0; i < cAnchors; ++i) {
        fruitAnchors[std::size_t(i)] = std::make_unique<ObjectHolder>(engine::format("Fruits0{0}", i), tree);
    }
}

void HomeFruitTree::updateTree(int level, FruitKind fruit, const engine::Template* fruitModel) {
    // Without a fruit the level given is ignored: -1 selects model 0 and hides all the anchors.
    if (fruit == FruitKind::Invalid) level = -1;
    const int shown = modelForLevel(level);
    for (int i = 0; i < cLevelModels; ++i) {
        if (engine::SceneObject* model = levelModels[std::size_t(i)].get()) model->setActive(i == shown);
    }
    showAnchors(level);
    // A level change with the same fruit keeps the existing copies. Invalid makes none and leaves
    // the old ones under the hidden anchors until the next real fruit replaces them.
    if (fruit != FruitKind::Invalid && fruit != currentFruit) replaceFruitCopies(fruitModel);
    currentFruit = fruit;  // Invalid too, so the next real fruit makes new copies
}

void HomeFruitTree::showAnchors(int level) {
    // Which anchors a level shows, and their scale; hidden anchors keep theirs.
    std::array<bool, cAnchors> visible{};
    float scale = 0.3f;
    if (level >= 6) {
        visible = {false, true, true, true};
        // Level 7, for example, shows anchors 1 to 3 at 0.6.
        scale = level == 8 ? 0.7f : level == 7 ? 0.6f : 0.5f;
    } else if (level >= 4) {
        visible = {false, false, true, true};
    } else if (level >= 2) {
        visible = {true, false, false, false};
    }
    for (int i = 0; i < cAnchors; ++i) {
        ObjectHolder& anchor = *fruitAnchors[std::size_t(i)];
        const bool show = visible[std::size_t(i)];
        anchor.setActive(show);
        if (engine::Transform* t = anchor.getTransform(); t && show) t->setLocalScale(scale);
    }
}

void HomeFruitTree::replaceFruitCopies(const engine::Template* fruitModel) {
    engine::SceneManager& scenes = treeTransform.sceneObject().manager();
    // Hidden anchors get copies too, so a later level change only has to show them.
    for (int i = 0; i < cAnchors; ++i) {
        if (engine::SceneObject* old = fruitModels[std::size_t(i)].get()) scenes.destroy(*old);
        // The slot is cleared before the exits below, so it stays empty when no new copy is made.
        fruitModels[std::size_t(i)] = nullptr;
        engine::Transform* anchor = fruitAnchors[std::size_t(i)]->getTransform();
        if (!anchor) continue;
        if (!fruitModel) {
            engine::Log::error("[HomeFruitTree] '" + treeTransform.sceneObject().name() + "' has no fruit model to hang");
            return;
        }
        engine::Placement placement;
        placement.parent = anchor;
        engine::SceneObject* copy = scenes.instantiate(*fruitModel, placement);
        if (!copy) continue;
        // A local position of zero puts the copy exactly at its anchor.
        copy->transform().setLocalPosition(engine::Vector3(0.0f));
        fruitModels[std::size_t(i)] = copy;
    }
}

}  // namespace tw
