/*
 * Adds the character to the save data, then plays its opening between two calls on the party
 * window's controllers. Without save data the record is null and the opening runs all the same.
 */
#include "home/home_stage.h"

#include "ball/rumblet_manager.h"
#include "engine/base/log.h"
#include "engine/sequence/wait.h"
#include "screens/ui_controller_element.h"
#include "stage/sequence_data.h"

namespace tw {

engine::Sequence HomeStage::seq_GainMember(RumbletID chara) {
    CharaRecord* record = mSequenceData ? mSequenceData->addNewMember(chara) : nullptr;
    // Saved before the opening, so a gift cut short is still kept.
    if (mSequenceData) mSequenceData->SaveData();
    engine::Log::info("[HomeStage] member joined: " + RumbletManager::GetCharaName(chara));
    if (mPartySelectWindow) mPartySelectWindow->playController(1, false);
    const engine::SequenceHandle opening =
        startSequence(seq_GachaOpen(chara, record, true, DecorID::Invalid), "seq_GachaOpen");
    // Waiting here keeps the second controller call from running over the opening.
    co_await opening;
    if (mPartySelectWindow) mPartySelectWindow->playController(0, false);
}

}  // namespace tw
