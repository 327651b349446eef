/*
 * Rebuilds the bingo board from the save, tests each open panel's goal and animates the panels
 * that have just been met. refreshBingoBoard drives it: it redraws the saved state, passes met
 * panels to achieveBingoPanel and returns how many lines were completed. The save changes at once,
 * while the visible mark follows later in seq_FlipBingoPanel, so the line count does not wait for
 * the animation.
 */
#include "home/home_stage.h"

#include "core/world.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/wait.h"
#include "engine/ui/text_label.h"
#include "home/bingo_rules.h"
#include "home/home_utility.h"
#include "screens/ui_controller_element.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"

#include <algorithm>
#include <string>

namespace tw {

namespace {

// The table tile's pose, as Euler degrees about z: open 0, achieved 180.
engine::Quaternion tilePose(float angle) { return engine::euler(75.0f, 0.0f, angle); }

}  // namespace

int HomeStage::getBingoTier() const { return BingoRules::tierOf(mSequenceData ? mSequenceData->getBingoLevel() : 0); }

// The level is clamped to 0 only for the stage lookup; the tier is worked out from the level as
// saved. Without a save both use level 0.
std::int32_t HomeStage::getBingoTarget(BingoType kind) const {
    const std::int32_t level = mSequenceData ? mSequenceData->getBingoLevel() : 0;
    return BingoRules::goalNumber(kind, getBingoTier(), GetBingoClearedStageID(std::max(level, 0)));
}

// Without a save every entry stays false, so the count is that of an empty board.
int HomeStage::countBingoLines() const {
    BingoRules::Achieved achieved{};
    for (int p = 0; p < cBingoMax; ++p) achieved[std::size_t(p)] = mSequenceData && mSequenceData->isBingoAchived(p);
    return BingoRules::countLines(achieved);
}

void HomeStage::setBingoPanelMark(int panel, bool achieved) {
    UIControllerElement* shown = mBingoPanels[std::size_t(panel)].get();
    if (!shown) return;
    shown->setColor(achieved ? mBingoMarkColor : HomeUtility::withAlpha(engine::Color::white(), 0.78f));
    if (engine::TextLabel* label = shown->getLabel()) label->setColor(achieved ? engine::Color::white() : mBingoTextColor);
}

// The save decides whether a panel is new: when achieveBingo returns false, nothing is started and
// order stays put. A panel that is already achieved can therefore be passed in on every refresh.
void HomeStage::achieveBingoPanel(int panel, int& order) {
    if (!mSequenceData || !mSequenceData->achieveBingo(panel)) return;
    (void)startSequence(seq_FlipBingoPanel(panel, order), "seq_FlipBingoPanel");
    // Advances only for new panels, so their flips are staggered without gaps and the final value
    // is the number of new panels.
    ++order;
}

int HomeStage::refreshBingoBoard() {
    if (!mSequenceData) return 0;
    for (int p = 0; p < cBingoMax; ++p) {
        const bool achieved = mSequenceData->isBingoAchived(p);
        setBingoPanelMark(p, achieved);
        if (engine::SceneObject* tile = mBingoTablePanels[std::size_t(p)].get()) {
            tile->transform().setLocalRotation(tilePose(achieved ? 180.0f : 0.0f));
        }
    }
    // Must be taken before the loop, because achieveBingoPanel writes to the save. With 1 line
    // before and 3 after, the function returns 2.
    const int before = countBingoLines();
    int order = 0;
    for (int p = 0; p < cBingoMax; ++p) {
        UIControllerElement* shown = mBingoPanels[std::size_t(p)].get();
        // The centre has no goal to test; it is achieved on the first refresh that reaches it.
        if (p == BingoRules::cCentre) {
            achieveBingoPanel(p, order);
            if (shown) shown->setText(UIMessages::getText(BingoRules::cCentreText));
            continue;
        }
        const BingoType kind = mSequenceData->getBingoType(p);
        if (!BingoRules::isGoalKind(kind)) {
            // A damaged board: the panel would otherwise be met at once by a goal of 0.
            if (!(mBingoBadPanelsLogged & (1u << p))) {
                engine::Log::warning("[HomeStage] bingo panel " + std::to_string(p) + " holds no goal");
                mBingoBadPanelsLogged |= 1u << p;
            }
            if (shown) shown->setText("");
            continue;
        }
        const std::int32_t goal = getBingoTarget(kind);
        if (shown) shown->setText(UIMessages::getTextWith(BingoRules::goalTextId(kind, goal), std::to_string(goal)));
        if (mSequenceData->getBingoScore(kind) >= BingoRules::neededScore(kind, goal)) achieveBingoPanel(p, order);
    }
    const int lines = countBingoLines() - before;
    engine::Log::info("[HomeStage] bingo board: " + std::to_string(order) + " new panels, " + std::to_string(lines) +
                      " new lines");
    return lines;
}

engine::Sequence HomeStage::seq_FlipBingoPanel(int panel, int order) {
    // The first new panel waits 1.0 s, the second 1.4 s, the third 1.8 s.
    co_await engine::wait::seconds(1.0f + 0.4f * float(order));
    setBingoPanelMark(panel, true);
    if (UIControllerElement* shown = mBingoPanels[std::size_t(panel)].get()) shown->playController(0, false);
    playSound(SoundEffect::Pick);
    engine::Log::info("[HomeStage] bingo panel " + std::to_string(panel) + " marked");
    const float end = engine::Time::time() + 1.0f;
    float angle = 0.0f;
    while (engine::Time::time() < end) {
        // Each frame covers a share of the remaining angle: at 60 frames a second that is one
        // sixth, so 0 goes to 30, then 55. The cap of 1 keeps a long frame from turning the tile
        // past 180.
        angle += (180.0f - angle) * std::min(1.0f, 10.0f * engine::Time::deltaTime());
        if (engine::SceneObject* tile = mBingoTablePanels[std::size_t(panel)].get()) {
            tile->transform().setLocalRotation(tilePose(angle));
        }
        co_await engine::wait::frame();
    }
}

}  // namespace tw
