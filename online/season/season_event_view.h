#pragma once

#include "core/effect_instance.h"
#include "screens/object_holder.h"

#include "engine/base/math_types.h"
#include "engine/base/ref.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class SceneManager;
class SceneObject;
}  // namespace engine

namespace tw {

class UIController;

// The season tree in the home scene: its size and ornaments by level, its
// level-up animation and effect, the level rule, and where the home camera
// looks while the tree panel is open.
class SeasonEventView {
public:
    static constexpr int cTopLevel = 20;
    // Entry k is the progress at which level k + 1 begins.
    static constexpr std::array<std::int32_t, cTopLevel> cLevelStarts = {
        0, 10, 20, 30, 40, 50, 70, 90, 110, 130, 150, 170, 190, 210, 230, 250, 270, 290, 310, 330};

    // The level for a progress, with the progress into it and the progress
    // it spans; both 0 at the top.
    static int calcLevel(std::int32_t progress, std::int32_t& current, std::int32_t& span);
    static float treeScale(int level);

    SeasonEventView();

    // Finds "TreeRoot" and the tree's parts; a missing one is logged and
    // its part of the display is left out.
    void init(const engine::SceneManager& scenes);
    void showLevel(int level);
    void playLevelupEffect();

    engine::SceneObject* tree() const;

    engine::Vector3 mCameraPos;
    engine::Quaternion mCameraRot;
    engine::Quaternion mCameraRotTall;  // from level 15, up at the taller tree

private:
    engine::Ref<UIController> mTreeRoot;
    engine::Ref<engine::SceneObject> mTree;
    std::vector<ObjectHolder> mPresents;
    std::vector<ObjectHolder> mCandies;
    engine::Ref<engine::SceneObject> mBalls0;
    engine::Ref<engine::SceneObject> mBalls1;
    std::optional<EffectInstance> mLevelupEffect;
};

}  // namespace tw
