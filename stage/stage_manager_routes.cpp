// How the map draws the run: closed and opened icons, flags, the routes
// shown and the one that blinks.
#include "stage/stage_manager.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/text_label.h"
#include "stage/stage_manager_warning.h"
#include "ui/ui_stage_route.h"

namespace tw {
namespace {

// An icon without a label just takes the sprite.
void setLook(UIElement& icon, const engine::Sprite& sprite, const engine::Color& labelColor) {
    icon.setSprite(sprite);
    if (engine::TextLabel* label = icon.getLabel()) label->setColor(labelColor);
}

}  // namespace

// Puts the map back to what the cleared and flagged stages say, undoing the highlights of an
// earlier run. It must come before any highlighting, since it overwrites the sprites. Slot 0,
// home, is left as it is.
void StageManager::resetAllHighlight() {
    for (int n = 1; n < cIconSlots; ++n) {
        UIElement* stageIcon = icon(n);
        if (!stageIcon) continue;
        setLook(*stageIcon, spStageClosed, mClosedLabelColor);
        if (stageIcon->mChild) stageIcon->mChild->setActive((*mFlaggedStages)[std::size_t(n)]);
        stageIcon->setActive((*mClearedStages)[std::size_t(n)]);
    }
    for (const engine::Ref<UIStageRoute>& way : mRoutes) {
        UIStageRoute* live = way.get();
        if (!live) continue;
        live->setSprites(spRouteN, spRouteOS);
        // The number is checked before it is used as an index; a route whose From fails the check
        // is hidden.
        live->setActive(isStageNumber(live->From) && (*mClearedStages)[std::size_t(live->From)]);
    }
    // Otherwise update() would go on repainting the old route with the lit sprites.
    mBlinkRoute = nullptr;
}

// Changes the look but not the visibility, so an icon that resetAllHighlight has hidden stays
// hidden.
void StageManager::highlightRestartRoute() {
    for (int n = 1; n < cIconSlots; ++n) {
        UIElement* stageIcon = icon(n);
        if (stageIcon && (*mFlaggedStages)[std::size_t(n)]) setLook(*stageIcon, spStageOpened, mOpenedLabelColor);
    }
}

// Draws the run leg by leg, then sends the marker along the last one. For the stages 9999, 1, 2
// the slots are 0, 1, 2: the routes 0 to 1 and 1 to 2 are lit, the second blinks, and the marker
// walks from 1 to 2.
void StageManager::highlightCurrentRoute() {
    int prev = 0;
    int prevprev = 0;
    const std::vector<std::int32_t>& stages = *mCurrentRoutes;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const int k = stages[i] == cHomeStage ? 0 : stages[i];
        if (!hasIconSlot(k)) {
            warnStageManager("highlightCurrentRoute", engine::format("[no] {0} is invalid.", k));
            // prev is not touched, so the next valid stage is joined to the last one that was
            // drawn.
            continue;
        }
        UIElement* stageIcon = icon(k);
        if (!stageIcon) continue;
        if (k > 0) {
            if (!stageIcon->isActive()) stageIcon->setActive(true);
            setLook(*stageIcon, spStageOpened, mOpenedLabelColor);
        }
        if (i > 0) {
            const auto leaving = mRouteTable.find(prev);
            if (leaving == mRouteTable.end()) {
                warnStageManager("highlightCurrentRoute", engine::format("Route is not found {0}", prev));
                // The drawing ends at the first leg that is missing; the marker then walks the
                // last leg that was found.
                break;
            }
            UIStageRoute* walked = route(prev, k);
            if (!walked) {
                warnStageManager("highlightCurrentRoute",
                                 engine::format("Invalid Route from last_stage {0} to {1}", prev, k));
                break;
            }
            // Overwritten on every leg, which leaves the last one to blink in update() while the
            // earlier ones stay lit.
            mBlinkRoute = walked;
            walked->setSprites(spRouteHL, spRouteOSHL);
        }
        // Opens all ways out of this stage with the icons they lead to, so the map also shows
        // stages the run has not reached.
        if (const auto leaving = mRouteTable.find(k); leaving != mRouteTable.end()) {
            for (const auto& [to, way] : leaving->second) {
                if (UIStageRoute* live = way.get()) live->setActive(true);
                if (UIElement* next = icon(to)) next->setActive(true);
            }
        }
        prevprev = prev;
        prev = k;
    }
    // With a single stage there is no leg to walk and the marker stays on it; prevprev would still
    // be 0 and send it off from home. An empty route gives 0 to 0.
    const int from = stages.size() == 1 ? prev : prevprev;
    engine::Log::info(engine::format("[StageManager] route drawn, marker {0} -> {1}", from, prev));
    (void)startSequence(seq_ShowStageEnter(from, prev), "seq_ShowStageEnter");
}

}  // namespace tw
