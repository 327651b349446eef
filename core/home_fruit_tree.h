#pragma once

#include "ball/fruit_kind.h"
#include "engine/base/ref.h"
#include "screens/object_holder.h"

#include <array>
#include <memory>

namespace engine {
class SceneObject;
class Template;
class Transform;
}  // namespace engine

namespace tw {

// A planted tree of the home hub: one growth model for its level and, from
// level 2 on, copies of the planted fruit hanging at its anchors.
class HomeFruitTree {
public:
    static constexpr int cLevelModels = 4;
    static constexpr int cAnchors = 4;

    // Finds "Level0".."Level3" and "Fruits00".."Fruits03" below the tree.
    explicit HomeFruitTree(engine::Transform& tree);

    // Copies the fruit model onto every anchor only when the fruit changes.
    void updateTree(int level, FruitKind fruit, const engine::Template* fruitModel);

private:
    void showAnchors(int level);
    void replaceFruitCopies(const engine::Template* fruitModel);

    engine::Transform& treeTransform;
    std::array<engine::Ref<engine::SceneObject>, cLevelModels> levelModels;
    std::array<std::unique_ptr<ObjectHolder>, cAnchors> fruitAnchors;
    std::array<engine::Ref<engine::SceneObject>, cAnchors> fruitModels;
    FruitKind currentFruit = FruitKind::Invalid;
};

}  // namespace tw
