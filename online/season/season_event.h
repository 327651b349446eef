#pragma once

#include "online/season/season_event_view.h"

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"

#include <cstdint>

namespace engine {
class RectTransform;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace tw {

class HomeStage;
class UIController;
class World;

// The season event on the home hub's "UIRootChristmas": the tree panel
// with its level label and gauge, the tutorial and the prize notice. The
// tree itself is the view's. Event items go in through seq_TreeLevelup.
class SeasonEvent : public engine::Component {
public:
    static constexpr float cGaugeMinWidth = 60.0f;  // UI units, no progress
    static constexpr float cGaugeMaxWidth = 800.0f;
    static constexpr float cGaugeHeight = 59.0f;
    static constexpr int cRemainMessage = 19311;
    static constexpr int cTallFromLevel = 15;

    void awake() override;

    void showTutorial() { setShown(mTutorial, true); }
    void hideTutorial() { setShown(mTutorial, false); }
    // The tree shows the level of the saved progress.
    void adjustTree(World& world);
    // Puts the held items in one by one until a touch closes the panel.
    engine::Sequence seq_TreeLevelup(World& world, HomeStage& home);
    void setLevelText(int level);

    SeasonEventView& view() { return mView; }

private:
    static void setShown(const engine::Ref<engine::SceneObject>& object, bool shown);
    void refreshGauge(std::int32_t current, std::int32_t span);

    engine::Ref<engine::SceneObject> mTreeState;
    engine::Ref<engine::SceneObject> mTutorial;
    engine::Ref<engine::SceneObject> mGotItem;
    engine::Ref<engine::TextLabel> mLevelText;
    engine::Ref<UIController> mLevelTextController;
    engine::Ref<engine::RectTransform> mGauge;
    engine::Ref<engine::TextLabel> mRemainText;
    SeasonEventView mView;
};

}  // namespace tw
