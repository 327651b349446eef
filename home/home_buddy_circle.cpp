/*
 * Runs the party screen from opening to closing. Once editing ends, the party is packed and saved,
 * then the world loads its members, and then the figures in the circle and the ball are brought up
 * to date. That order matters because createCircleMembers reads the member slots from the save.
 */
#include "home/home_stage.h"

#include "ball/rumblet.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/sequence/wait.h"
#include "home/party_packing.h"
#include "screens/ui_controller_element.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_manager_2d.h"

namespace tw {
namespace {

constexpr float cThinScreenScale = 0.82f;
constexpr int cTryText = 13010;
constexpr float cCloseWait = 0.5f;  // seconds the closing animation shows

}  // namespace

// The party screen: the editing loop runs between opening and closing; what
// it changed is packed to the front, saved once, and the figures and the
// ball follow the new party.
engine::Sequence HomeStage::seq_BuddyCircle() {
    engine::Log::info("[HomeStage] buddy circle open");
    openPartyScreen();
    co_await seq_PartySelect();

    // Without a save there is nothing to pack or store, but the reload and the closing steps below
    // still run.
    if (SequenceData* data = mSequenceData.get()) {
        std::array<bool, cPartySlots> filled{};
        for (int s = 0; s < cPartySlots; ++s) filled[std::size_t(s)] = data->hasMember(s);
        // The swaps are applied in the order they are listed; decor is adjusted only after the
        // members have their final slots, and the save comes last.
        for (const auto& [a, b] : partyPackingSwaps(filled)) data->swapMember(a, b);
        data->adjustMemberDecor();
        data->SaveData();
        engine::Log::info("[HomeStage] party saved");
    }
    if (mWorld) {
        co_await mWorld->LoadMembersObj();
        // The world is tested again because it may have gone while the members were loading.
        if (mWorld) co_await mWorld->LoadMembersDecor();
    }

    createCircleMembers();
    if (World* world = mWorld.get()) {
        world->adjustRumblet2LastSelected();
        if (UIManager2D* ui = world->getUI2D()) ui->adjustRumbletButton();
        if (Rumblet* ball = world->getRumblet()) ball->setVisible(false);  // the visit shows it again
    }
    if (mFriendButton) mFriendButton->setActive(false);
    // Animation 1 closes the window and animation 0 opens it. The window is hidden only after the
    // wait, or the closing would not be seen.
    if (mPartySelectWindow) mPartySelectWindow->play(1, false);
    co_await engine::wait::seconds(cCloseWait);
    if (mPartySelectWindow) mPartySelectWindow->setActive(false);
}

// Resets what an earlier visit may have left behind: the practice flag, the held icon and the
// contents of each slot.
void HomeStage::openPartyScreen() {
    if (mFriendButton) mFriendButton->setActive(true);
    if (UIControllerElement* screen = mPartySelectWindow.get()) {
        screen->setActive(true);
        screen->play(0, false);
        if (mWorld && mWorld->isThinScreen()) screen->setScale(cThinScreenScale);
    }
    mCircleToPractice = false;
    if (mPartyTryButton) mPartyTryButton->setSubText(UIMessages::get(cTryText));
    for (int slot = 0; slot < cPartySlots; ++slot) redrawPartySlot(slot);
    if (mPartyHoldIcon) mPartyHoldIcon->setActive(false);
    updatePartyDecorIcons();
    updateDrinkButtons();
    showLeaveButtons();
}

}  // namespace tw
