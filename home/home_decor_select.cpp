/*
 * Runs the decoration picker for one party slot as a sequence that does one pass a frame. It
 * gathers the owned ids once, lets DecorListScroll turn finger movement into button positions and
 * a first shown entry, and maps each button back to an owned id through that entry. A choice goes
 * to wearDecoration, which settles swaps between slots in the save data. Setting slot to -1 ends
 * the loop, and so does save data that is gone after a wait.
 */
#include "home/home_stage.h"

#include "ball/rumblet.h"
#include "ball/rumblet_manager.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/sequence/wait.h"
#include "home/decor_list_scroll.h"
#include "screens/object_holder.h"
#include "screens/ui_element.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"

#include <string>
#include <vector>

namespace tw {
namespace {

constexpr int cDecorNameText = 34100;  // + the decoration's id

}  // namespace

// The owned decorations in a scrolling row under the slot's button: a tap
// chooses one, holding shows its name, a tap away or the back key takes the
// slot's off. Only the player's data in memory changes here.
engine::Sequence HomeStage::seq_SelectDecoration(int slot) {
    const SequenceData* data = mSequenceData.get();
    if (!data || slot < 0 || slot >= cPartySlots) {
        engine::Log::warning("[HomeStage] seq_SelectDecoration: no party slot " + std::to_string(slot));
        co_return;
    }
    // Collected in id order and not refreshed while the list is open, so a button's entry index
    // keeps pointing at the same decoration.
    std::vector<DecorID> owned;
    for (int id = 0; id < static_cast<int>(DecorID::Max); ++id) {
        if (data->isDecorFlag(static_cast<DecorID>(id))) owned.push_back(static_cast<DecorID>(id));
    }
    if (owned.empty()) {
        playSound(SoundEffect::Beep);
        co_return;
    }
    const int count = static_cast<int>(owned.size());
    // Input from the calling frame is not read as a choice, because the loop starts a frame later.
    // The local data pointer is not used past this wait; the member is tested and read afresh
    // instead.
    co_await engine::wait::frame();
    if (!mSequenceData) co_return;

    if (mDecorList) mDecorList->setActive(true);
    DecorListScroll scroll(count, static_cast<int>(mSequenceData->getDecorID(slot)), slot);
    // No entry has index -1, so the first pass sees a change and fills the icons.
    int firstShown = -1;
    // The decoration whose name is on show, kept so that the text is set once per hold and not
    // each frame.
    DecorID held = DecorID::Invalid;
    const Rumblet* ball = mWorld ? mWorld->getRumblet() : nullptr;
    const engine::Ref<TouchInput> input = ball ? ball->getInput() : nullptr;
    while (slot >= 0 && mSequenceData) {
        const bool pressing = input && input->isPressing();
        // The scroll is stepped without a press too, with a movement of 0.
        scroll.step(pressing, pressing ? input->getDeltaPositionBased().x : 0.0f);
        for (int i = 0; i < DecorListScroll::cButtons; ++i) {
            if (UIButtonEX* button = mDecorListButtons[std::size_t(i)].get()) button->setPosX(scroll.buttonX(i));
        }
        if (scroll.firstShown() != firstShown) {
            firstShown = scroll.firstShown();
            showDecorIcons(owned, firstShown);
        }

        // Set as soon as one button claims the frame; it ends the search and keeps the take-off
        // branch below from running as well.
        bool decided = false;
        // With 5 owned and firstShown at 3, buttons 0 and 1 stand for entries 3 and 4, and the
        // count test stops the loop before button 2.
        for (int i = 0; i < DecorListScroll::cButtons && firstShown + i < count && !decided; ++i) {
            UIButtonEX* button = mDecorListButtons[std::size_t(i)].get();
            if (!button) continue;
            const DecorID decor = owned[std::size_t(firstShown + i)];
            // A touch that is a flick scrolls the row and must not put on whatever lies under the
            // finger.
            if (button->isTouched() && !(input && input->isFlicked())) {
                wearDecoration(slot, decor);
                slot = -1;
                decided = true;
            } else if (button->isPressed()) {
                if (decor != held) {
                    held = decor;
                    if (mDecorListInfo) {
                        mDecorListInfo->setActive(true);
                        mDecorListInfo->setText(UIMessages::get(cDecorNameText + static_cast<int>(decor)));
                    }
                }
                decided = true;
            }
        }
        if (!decided) {
            // Forgetting the held id lets a second hold on the same decoration show its name
            // again.
            held = DecorID::Invalid;
            if (mDecorListInfo) mDecorListInfo->setActive(false);
            if ((input && input->isReleased() && !input->isFlicked()) || TouchInput::IsBackKey()) {
                playSound(SoundEffect::Cancel);
                mSequenceData->setDecoration(slot, DecorID::Invalid);
                engine::Log::info("[HomeStage] decoration: slot " + std::to_string(slot) + " wears none");
                slot = -1;
            }
        }
        co_await engine::wait::frame();
    }
    if (mDecorList) mDecorList->setActive(false);
}

// Icons are set only when the first shown entry changes.
void HomeStage::showDecorIcons(const std::vector<DecorID>& owned, int first) {
    const RumbletManager* manager = mWorld ? mWorld->getRumbletManager() : nullptr;
    for (int i = 0; i < DecorListScroll::cButtons; ++i) {
        UIButtonEX* button = mDecorListButtons[std::size_t(i)].get();
        if (!button) continue;
        const int entry = first + i;
        // Buttons past the last owned entry stay in the row with their icon hidden. Without a
        // manager the others keep their old sprite.
        const bool shown = entry < static_cast<int>(owned.size());
        button->setIconVisible(shown);
        if (!shown) continue;
        if (manager) button->setIconSprite(manager->getDecorSprite(owned[std::size_t(entry)]));
        button->snapIcon();
    }
}

// A decoration worn elsewhere changes places with this slot's, so none is
// ever worn twice.
void HomeStage::wearDecoration(int slot, DecorID decor) {
    SequenceData* data = mSequenceData.get();
    if (!data) return;
    const DecorID current = data->getDecorID(slot);
    // If slot 0 wears A and slot 2 wears B, choosing B for slot 0 gives A to slot 2, then B to
    // slot 0. A bare slot passes on Invalid, so the other slot ends up bare. current is read first
    // because the loop may write to this slot too.
    for (int other = 0; other < cPartySlots; ++other) {
        if (data->getDecorID(other) == decor) data->setDecoration(other, current);
    }
    data->setDecoration(slot, decor);
    playSound(SoundEffect::Charged);
    engine::Log::info("[HomeStage] decoration: slot " + std::to_string(slot) + " wears " +
                      RumbletManager::GetItemName(decor));
}

}  // namespace tw
