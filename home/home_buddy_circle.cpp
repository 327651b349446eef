#include "home/home_stage.h"

#include "engine/base/log.h"
#include "screens/ui_controller_element.h"
#include "screens/ui_element.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"

namespace tw {

// Until the full party screen comes: the window shown as it stands, its
// loop run until OK or Try, and the party saved and stood in the circle.
engine::Sequence HomeStage::seq_BuddyCircle() {
    mCircleToPractice = false;
    engine::Log::info("[HomeStage] buddy circle open");
    if (mPartySelectWindow) {
        mPartySelectWindow->setVisible(true);
        mPartySelectWindow->playController(0, false);
    }
    for (int slot = 0; slot < cPartySlots; ++slot) redrawPartySlot(slot);
    if (mPartyHoldIcon) mPartyHoldIcon->setVisible(false);
    if (mFriendButton) mFriendButton->setActive(true);
    updatePartyDecorIcons();
    updateDrinkButtons();
    showLeaveButtons();
    co_await seq_PartySelect();
    if (mFriendButton) mFriendButton->setActive(false);
    if (mPartySelectWindow) mPartySelectWindow->setVisible(false);
    if (mSequenceData) mSequenceData->SaveData();
    createCircleMembers();
}

}  // namespace tw
