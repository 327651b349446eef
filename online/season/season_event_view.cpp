/*
 * Turns a progress into a level and a level into the look of the tree. init finds the tree and
 * wraps its ornaments; showLevel then sets the scale and switches each ornament by its threshold.
 * The level rule is static and needs no scene, so it works even when the tree was not found.
 */
#include "online/season/season_event_view.h"

#include "core/game_utility_scene.h"
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/scene/scene_object.h"
#include "screens/format_utility.h"
#include "ui/ui_controller.h"

namespace tw {
namespace {

// The level from which each ornament shows.
constexpr int cBallsFrom[] = {2, 3};
// This table and the next are indexed by holder position in showLevel, so they need an entry for
// every holder init makes: 6 candies and 8 presents. At level 9 the first five candies show.
constexpr int cCandiesFrom[] = {4, 6, 7, 8, 9, 11};
constexpr int cPresentsFrom[] = {12, 13, 14, 16, 17, 18, 19, 20};

void setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* live = object.get()) live->setActive(shown);
}

}  // namespace

// Takes the first level whose successor has not begun. Progress 75 is below 90, the start of level
// 8, so it is level 7 with current 75 - 70 = 5 and span 90 - 70 = 20. From 330 on no successor is
// left and the top level is returned.
int SeasonEventView::calcLevel(std::int32_t progress, std::int32_t& current, std::int32_t& span) {
    for (int i = 0; i + 1 < cTopLevel; ++i) {
        if (progress < cLevelStarts[i + 1]) {
            current = progress - cLevelStarts[i];
            span = cLevelStarts[i + 1] - cLevelStarts[i];
            return i + 1;
        }
    }
    current = 0;
    span = 0;
    return cTopLevel;
}

float SeasonEventView::treeScale(int level) {
    if (level < 5) return 0.5f;
    if (level < 10) return 0.75f;
    if (level < 15) return 1.0f;
    if (level < 20) return 1.25f;
    return 1.5f;
}

SeasonEventView::SeasonEventView()
    : mCameraPos(2.27f, 2.8f, -9.0f),
      mCameraRot(engine::euler(engine::Vector3(-3.68f, -16.24f, 0.0f))),
      mCameraRotTall(engine::euler(engine::Vector3(-15.0f, -16.24f, 0.0f))) {}

void SeasonEventView::init(const engine::SceneManager& scenes) {
    mTreeRoot = GameUtility::findComponent<UIController>(scenes, "TreeRoot");
    if (!mTreeRoot) {
        engine::Log::warning("[SeasonEvent] no TreeRoot with a UIController; the tree is not shown");
        return;
    }
    // mTreeRoot stays set if this fails, so the level-up animation can still play, while showLevel
    // does nothing without mTree.
    engine::Transform* tree = mTreeRoot->getTransform().find("ChristmasTree");
    if (!tree) {
        engine::Log::warning("[SeasonEvent] TreeRoot has no ChristmasTree; the tree is not shown");
        return;
    }
    mTree = &tree->sceneObject();
    // The holders are appended, so init is meant for one call: a second would leave 16 presents
    // against a table of 8 thresholds.
    for (int i = 0; i < 8; ++i) mPresents.emplace_back(WaitUtility::format("PresentBox{0:00}", i), *tree);
    for (int i = 0; i < 6; ++i) mCandies.emplace_back(WaitUtility::format("XCandy{0:00}", i), *tree);
    const auto child = [tree](std::string_view name) -> engine::SceneObject* {
        engine::Transform* found = tree->find(name);
        if (!found) engine::Log::warning("[SeasonEvent] ChristmasTree has no " + std::string(name));
        return found ? &found->sceneObject() : nullptr;
    };
    mBalls0 = child("Balls00");
    mBalls1 = child("Balls01");
    if (engine::SceneObject* effect = child("EffectForLevelup")) {
        mLevelupEffect.emplace(*effect);
        // Hidden until playLevelupEffect switches it on.
        mLevelupEffect->setActive(false);
    }
}

// Sets every part from the level alone, not from what was shown before, so levels may be skipped
// or go down. Level 15 gives scale 1.25, both ball groups, all candies and the first three
// presents.
void SeasonEventView::showLevel(int level) {
    engine::SceneObject* tree = mTree.get();
    if (!tree) return;
    const float scale = treeScale(level);
    tree->transform().setLocalScale(engine::Vector3(scale));
    setShown(mBalls0, level >= cBallsFrom[0]);
    setShown(mBalls1, level >= cBallsFrom[1]);
    for (std::size_t i = 0; i < mCandies.size(); ++i) mCandies[i].setActive(level >= cCandiesFrom[i]);
    for (std::size_t i = 0; i < mPresents.size(); ++i) mPresents[i].setActive(level >= cPresentsFrom[i]);
}

void SeasonEventView::playLevelupEffect() {
    if (UIController* root = mTreeRoot.get()) root->resetAndPlay(false);
    if (mLevelupEffect) mLevelupEffect->setActive(true);
}

engine::SceneObject* SeasonEventView::tree() const { return mTree.get(); }

}  // namespace tw
