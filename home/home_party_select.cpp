/*
 * Runs the party window: each frame reads the buttons, scrolls and draws the character grid, and
 * follows a character held by the finger until it is dropped. mPartyHeldSource is the state they
 * share: -1 for empty hands, a card index below 10, or a party slot plus 10, with mPartyHeldChara
 * naming the character. drawCollectionCards and takeUpMember start a hold, seq_PartySelect tracks
 * it, and seq_PartyDrop settles it and sets the source back to -1. The loop ends on OK, the back
 * key, the try button or a lost input.
 */
#include "home/home_stage.h"

#include "ball/chara_record.h"
#include "ball/rumblet.h"
#include "ball/rumblet_manager.h"
#include "core/chara_card.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/sequence/wait.h"
#include "home/drink_rules.h"
#include "home/home_utility.h"
#include "home/party_drop.h"
#include "home/party_grid.h"
#include "screens/ui_controller_element.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"

#include <cmath>
#include <string>

namespace tw {

namespace {

constexpr std::uint64_t cFriendWindowSeen = 0x100000;
constexpr int cInfoFrames = 11;        // a still hold from this frame of the touch opens the info box
constexpr float cStillReach = 20.0f;   // window units the finger may wander and still be still
constexpr float cLiftHeight = 30.0f;   // moved further up or down, the character is dragged, not the grid


float lengthSquared(engine::Vector2 v) { return v.x * v.x + v.y * v.y; }

}  // namespace

// Missing save data counts as an empty party.
bool HomeStage::partyHasMember() const {
    for (int slot = 0; slot < cPartySlots; ++slot) {
        if (mSequenceData && mSequenceData->hasMember(slot)) return true;
    }
    return false;
}

void HomeStage::drawCollectionCards(float scroll, const TouchInput& input) {
    RumbletManager* rumblets = mWorld ? mWorld->getRumbletManager() : nullptr;
    for (int i = 0; i < PartyGrid::cCards; ++i) {
        CharaCard* card = mCollectionCards[std::size_t(i)].get();
        // The card in hand is left alone; seq_PartyDrop makes it active again, and the next draw
        // puts it back in line.
        if (!card || i == mPartyHeldSource) continue;
        card->setPosX(PartyGrid::cardX(i, scroll));
        // A card is not tied to a character: the scroll decides which one card i stands for in
        // this frame.
        const int c = PartyGrid::cardChara(i, scroll);
        const RumbletID chara = RumbletID(c);
        const CharaRecord* owned = c <= PartyGrid::cLastChara && mSequenceData ? mSequenceData->getOwnedSafe(chara) : nullptr;
        if (!owned) {
            // True only past the last character. One that exists but is not owned gets false, so
            // the two can look different.
            card->setBlank(c > PartyGrid::cLastChara);
            continue;
        }
        card->setChara(chara, rumblets ? rumblets->getRumbletSprite(chara) : engine::Sprite{}, owned->level);
        if (mPartyHeldSource < 0 && card->isPressed() && input.isPressed()) takeUpCard(i, chara);
    }
}

// A member taken from its slot is dragged at once: it never scrolls the grid.
bool HomeStage::takeUpMember() {
    RumbletManager* rumblets = mWorld ? mWorld->getRumbletManager() : nullptr;
    for (int d = 0; d < cPartySlots; ++d) {
        UIButtonEX* button = mPartyMemberButtons[std::size_t(d)].get();
        if (!button || !button->isPressed() || !mSequenceData || !mSequenceData->hasMember(d)) continue;
        // The offset keeps slots apart from card indexes: slot 2 is held as 12, and seq_PartyDrop
        // takes the 10 off again.
        mPartyHeldSource = d + 10;
        mPartyHeldChara = mSequenceData->getMemberID(d);
        button->setActive(false);
        colourPartyFrames(mPartyHighlightColor, d);
        if (mPartyHoldIcon) {
            mPartyHoldIcon->setVisible(true);
            if (rumblets) mPartyHoldIcon->setSprite(rumblets->getRumbletSpriteSafe(mPartyHeldChara));
        }
        playSound(SoundEffect::Pinch);
        return true;
    }
    return false;
}

// Needs save data, which the caller has checked by finding a target. A member from another slot
// trades places with the target. A character from the grid replaces the target, unless it is
// already in the party: if it stands in slot 0 and is dropped on slot 2, slots 0 and 2 are
// swapped.
void HomeStage::placeInSlot(int target, int sourceSlot) {
    if (sourceSlot >= 0) {
        mSequenceData->swapMember(target, sourceSlot);
    } else if (const std::int32_t standing = mSequenceData->isInMember(mPartyHeldChara); standing >= 0) {
        // Already in the party: moved, never doubled.
        mSequenceData->swapMember(target, standing);
        // With a card as the source, seq_PartyDrop redraws no source slot, so the other end of the
        // swap is redrawn here.
        redrawPartySlot(standing);
    } else if (const CharaRecord* owned = mSequenceData->getOwnedSafe(mPartyHeldChara)) {
        mSequenceData->changeMember(target, *owned);
    }
    if (UIButtonEX* button = mPartyMemberButtons[std::size_t(target)].get()) button->playAnimation(0, false);
    redrawPartySlot(target);
    engine::Log::info("[HomeStage] party slot " + std::to_string(target) + ": " +
                      RumbletManager::GetCharaName(mSequenceData->getMemberID(target)));
}

engine::Sequence HomeStage::seq_PartyDrop(engine::Vector2 held, engine::Ref<TouchInput> input) {
    // Source 12 gives slot 2; source 4 is a card and gives -1.
    const int sourceSlot = mPartyHeldSource >= 10 ? mPartyHeldSource - 10 : -1;
    std::array<engine::Vector2, cPartySlots> slots{};
    for (std::size_t j = 0; j < slots.size(); ++j) {
        // A frame the scene lacks can take nothing.
        slots[j] = mPartyMemberFrames[j] ? mPartyMemberFrames[j]->getPosition() : engine::Vector2(1.0e9f);
    }
    // Without save data no slot is ever hit, which is what lets placeInSlot use it unchecked.
    const int target = mSequenceData ? PartyDrop::slotUnder(held, slots) : -1;
    bool placed = target >= 0;
    if (placed) {
        // Slots are tried before drinks, so a drop that is on both goes to the slot.
        placeInSlot(target, sourceSlot);
    } else if (const std::optional<DrinkKind> drink = drinkUnder(held)) {
        co_await seq_GiveDrink(*drink, input);
        // Set even when the drink was refused, or a member dropped there could be put out of the
        // party below.
        placed = true;
    }
    if (mPartyHoldIcon) mPartyHoldIcon->setVisible(false);
    if (sourceSlot < 0) {
        mCollectionCards[std::size_t(mPartyHeldSource)]->setActive(true);
    } else {
        // Only a drop that hit neither slot nor drink, and is far enough out for leavesParty,
        // empties the slot. Otherwise the member goes back where it was.
        if (!placed && PartyDrop::leavesParty(held) && mSequenceData) {
            engine::Log::info("[HomeStage] party slot " + std::to_string(sourceSlot) + " left empty");
            mSequenceData->changeMember(sourceSlot, std::nullopt);
        }
        if (UIButtonEX* button = mPartyMemberButtons[std::size_t(sourceSlot)].get()) {
            button->playAnimation(0, false);
            button->setActive(true);
        }
        // Redrawn in each case, as the slot may now hold the swapped member, nobody, or the same
        // member as before.
        redrawPartySlot(sourceSlot);
    }
    colourPartyFrames(engine::Color::black(), -1);
    showLeaveButtons();
    if (mPartyInfo) mPartyInfo->setVisible(false);
    // Cleared only now because the card lookup above still needs the index.
    mPartyHeldSource = -1;
    // The input is checked again, since it may have gone during the drink's message.
    if (input && input->isReleased() && mWorld) mWorld->playSE(SoundEffect::Release);
}

engine::Sequence HomeStage::seq_PartySelect() {
    Rumblet* ball = mWorld ? mWorld->getRumblet() : nullptr;
    const engine::Ref<TouchInput> input = ball ? ball->getInput() : nullptr;
    if (!input) {
        engine::Log::warning("[HomeStage] the party window has no touch input");
        co_return;
    }
    PartyGrid::Scroll scroll;
    bool dragging = false;
    mPartyHeldSource = -1;
    engine::Log::info("[HomeStage] party window open");
    // The input is a Ref that can turn null during a wait, so it is tested here and again after
    // the waits inside the loop that go on to use it.
    while (input) {
        // The back key leaves as OK does, but OK is hidden while the party is empty.
        if (HomeUtility::isPressed(mPartyOKButton) || (TouchInput::IsBackKey() && partyHasMember())) {
            playSound(SoundEffect::Select);
            engine::Log::info("[HomeStage] party chosen");
            co_return;
        }
        for (int j = 0; j < cPartySlots; ++j) {
            const UIButtonEX* decor = mPartyDecorButtons[std::size_t(j)].get();
            if (!decor || !decor->isTouched()) continue;
            playSound(SoundEffect::Select);
            co_await seq_SelectDecoration(j);
            updatePartyDecorIcons();
            break;
        }
        if (!input) break;

        // Stepped every frame, but the finger counts only while no character is being dragged, so
        // a drag does not move the grid as well.
        scroll = PartyGrid::step(scroll, input->isPressing() && !dragging, input->getDeltaPositionBased().x,
                                 engine::Time::deltaTime());
        if (isDrinkPressed()) {
            co_await seq_DrinkHint(input);
            if (!input) break;
        }
        drawCollectionCards(scroll.position, *input);
        // Asked after the cards and only with empty hands, so a card taken up in this frame wins.
        // A card leaves dragging false, because the same touch may still turn out to be a scroll.
        if (mPartyHeldSource < 0 && input->isPressed() && takeUpMember()) dragging = true;

        if (mPartyHeldSource >= 0) {
            const bool fromSlot = mPartyHeldSource >= 10;
            const engine::Vector2 at = input->getCenteredBased(input->getPressPositionBased());
            if (mPartyHoldIcon) mPartyHoldIcon->setPosition(at);
            const engine::Vector2 moved = input->getDeltaFromTouchBased();
            // Lengths are compared squared, which saves the root: a move of 12 and 15 gives 369,
            // below 400, and is still; 12 and 17 gives 433 and is not.
            if (mPartyInfo && !mPartyInfo->isVisible() && input->getPressCount() >= cInfoFrames &&
                lengthSquared(moved) < cStillReach * cStillReach) {
                if (const CharaRecord* owned = mSequenceData ? mSequenceData->getOwnedSafe(mPartyHeldChara) : nullptr) {
                    showPartyInfo(*owned, fromSlot);
                }
            }
            // One point serves both the tint and the drop, so a tinted drink is the one a release
            // would give, unless a party slot lies there too.
            const engine::Vector2 held = mPartyHoldIcon ? mPartyHoldIcon->getPosition() : at;
            tintDrinkButtons(held);
            if (input->isPressing()) {
                // Only height lifts a card: 50 sideways and 10 up still scrolls, 31 up is a drag.
                // Once set, dragging lasts until the drop, even if the finger comes back down.
                if (std::abs(moved.y) > cLiftHeight) {
                    dragging = true;
                    if (mPartyInfo) mPartyInfo->setVisible(false);
                }
            } else {
                // The whole loop waits here, including for the message of a drink, so nothing else
                // can be taken up before the drop is settled.
                co_await seq_PartyDrop(held, input);
                dragging = false;
            }
        }

        if (HomeUtility::isPressed(mPartyTryButton)) {
            // The sequence returns no value, so this flag is what tells trying the party apart
            // from choosing it.
            mCircleToPractice = true;
            playSound(SoundEffect::Select);
            engine::Log::info("[HomeStage] party chosen to try");
            co_return;
        }
        if (HomeUtility::isPressed(mFriendButton)) {
            // Done before the wait, so the same press cannot open the window a second time on
            // return.
            mFriendButton->disablePress();
            playSound(SoundEffect::Select);
            if (mSequenceData) mSequenceData->checkAndSaveProgress(cFriendWindowSeen);
            co_await seq_FriendCodeWindow();
            // A gift may have joined an empty slot meanwhile.
            for (int slot = 0; slot < cPartySlots; ++slot) redrawPartySlot(slot);
            // A party that was empty may have a member now, and the buttons for leaving depend on
            // that.
            showLeaveButtons();
        }
        co_await engine::wait::frame();
    }
    // Reached only when the input is gone; the other ways out return from inside the loop.
    engine::Log::warning("[HomeStage] the party window lost its touch input");
}

}  // namespace tw
