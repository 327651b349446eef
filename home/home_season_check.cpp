/*
 * Runs the season event's tree step when there is progress or a held item, then opens the news
 * notice the first time in a program run. The shop buttons are hidden at once before either, and
 * the notice waits until the tree step has ended.
 */
#include "home/home_stage.h"

#include "core/world.h"
#include "engine/base/log.h"
#include "online/season/season_event.h"
#include "stage/sequence_data.h"

namespace tw {

void HomeStage::seasonEventCheck() { (void)startSequence(seq_SeasonEventCheck(), "seq_SeasonEventCheck"); }

engine::Sequence HomeStage::seq_SeasonEventCheck() {
    if (mSeasonEvent && !mSeasonEventChecked) {
        // Set before the conditions below, so a visit that fails them is not checked again.
        mSeasonEventChecked = true;
        // Held items open it too, or a player could never put the first in.
        if (mSequenceData && mWorld &&
            (mSequenceData->getEventProgress() >= 1 || mSequenceData->getEventItem() >= 1)) {
            hideShopButtonBaseImmediately();
            engine::Log::info("[HomeStage] season tree");
            co_await mSeasonEvent->seq_TreeLevelup(*mWorld, *this);
        }
    }
    if (!mNoticeShownOnce) {
        mNoticeShownOnce = true;
        hideShopButtonBaseImmediately();
        (void)startSequence(seq_ShowNotice(false), "seq_ShowNotice");
    }
}

}  // namespace tw
