/*
 * Finds the season panel's parts and writes level and progress into them. awake binds the parts
 * and hides the three panels; the setters then work through those references and skip a part that
 * is null. The level rule and the tree belong to the view, which awake must have initialised
 * before a level can show on the tree.
 */
#include "online/season/season_event.h"

#include "core/game_utility_scene.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "screens/format_utility.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "ui/ui_controller.h"

#include <algorithm>
#include <string>

namespace tw {

void SeasonEvent::setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* live = object.get()) live->setActive(shown);
}

void SeasonEvent::awake() {
    const engine::Transform& own = sceneObject().transform();
    const auto child = [&own](std::string_view name) -> engine::SceneObject* {
        engine::Transform* found = own.find(name);
        if (!found) engine::Log::warning("[SeasonEvent] no " + std::string(name) + " below UIRootChristmas");
        return found ? &found->sceneObject() : nullptr;
    };
    mTreeState = child("TreeState");
    mTutorial = child("Tutorial");
    mGotItem = child("GotItem");
    // Without TreeState the label, its controller, the gauge and the remain text stay unbound, and
    // the methods that write them do nothing.
    if (engine::SceneObject* panel = mTreeState.get()) {
        const engine::Transform& state = panel->transform();
        mLevelText = GameUtility::findComponent<engine::TextLabel>(state, "Level");
        mLevelTextController = GameUtility::findComponent<UIController>(state, "Level");
        mGauge = GameUtility::findComponent<engine::RectTransform>(state, "GaugeBG/Gauge");
        mRemainText = GameUtility::findComponent<engine::TextLabel>(state, "Remain");
    }
    mView.init(sceneObject().manager());
    setShown(mTreeState, false);
    setShown(mTutorial, false);
    setShown(mGotItem, false);
}

// Moves only the tree. The progress within the level is dropped, so the panel's label and gauge
// keep their contents. With no sequence data the progress counts as 0, which is level 1.
void SeasonEvent::adjustTree(World& world) {
    const SequenceData* data = world.getSequenceData();
    std::int32_t current = 0;
    std::int32_t span = 0;
    mView.showLevel(SeasonEventView::calcLevel(data ? data->getEventProgress() : 0, current, span));
}

void SeasonEvent::setLevelText(int level) {
    if (engine::TextLabel* label = mLevelText.get()) label->setText(WaitUtility::format("- Lv {0:00} -", level));
}

void SeasonEvent::refreshGauge(std::int32_t current, std::int32_t span) {
    if (engine::TextLabel* remain = mRemainText.get()) {
        remain->setText(UIMessages::format(cRemainMessage, std::to_string(current), std::to_string(span)));
    }
    // The top level spans nothing; its gauge is full.
    const float t = span > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(span), 0.0f, 1.0f) : 1.0f;
    // A current of 5 in a span of 20 gives t = 0.25 and a width of 60 + 740 * 0.25 = 245.
    if (engine::RectTransform* gauge = mGauge.get()) {
        gauge->setSizeDelta({cGaugeMinWidth + (cGaugeMaxWidth - cGaugeMinWidth) * t, cGaugeHeight});
    }
}

}  // namespace tw
