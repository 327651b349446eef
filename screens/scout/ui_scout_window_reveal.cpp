/*
 * Presents gains that have already been granted. seq_RevealGains plays the characters in
 * gainedCharas first, then the items and decorations of the product's row, and last its message.
 * Each presentation closes the window, lets the home stage play its animation, then returns the
 * camera and opens the window again. Items and decorations share seq_ShowBoxGain, while characters
 * have their own capsule sequence. When the stage is gone, a presentation ends early.
 */
#include "screens/scout/ui_scout_window.h"

#include "ball/rumblet_manager.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/sequence/wait.h"
#include "home/home_stage.h"
#include "screens/scout/product_grants.h"
#include "screens/ui_controller_element.h"
#include "screens/ui_messages.h"

#include <string>

namespace tw {
namespace {

constexpr int cOpenController = 0;
constexpr int cCloseController = 1;
constexpr int cMoondustMessage = 13099;

}  // namespace

engine::Sequence UIScoutWindow::seq_RevealGains(ProductId product, World* worldPtr, HomeStage* homePtr) {
    const engine::Ref<World> world(worldPtr);
    const engine::Ref<HomeStage> home(homePtr);
    // Counted by index and not by iterator, since the sequence is suspended inside the loop and an
    // iterator would not survive a change to the vector.
    for (std::size_t k = 0; k < gainedCharas.size(); ++k) {
        const GainedChara gained = gainedCharas[k];
        co_await seq_ShowGainedChara(world.get(), home.get(), gained.charaId, gained.record, gained.isNew,
                                     DecorID::Invalid, false);
    }
    // Cleared once every character has been shown, so a later purchase does not present them
    // again.
    gainedCharas.clear();
    const ProductGrant* row = findProductGrant(product);
    // A product without a row has no items, decorations or message, so the characters were all
    // there was to show.
    if (!row) co_return;
    for (ItemID item : row->shownItems) co_await seq_ShowGainedItem(false, world.get(), home.get(), item);
    for (DecorID decor : row->decorations) co_await seq_ShowGainedDecor(false, world.get(), home.get(), decor);
    // 0 marks a row that ends without a message.
    if (row->message == 0) co_return;
    // Only the moondust message takes an amount, which is passed as text; the others are shown as
    // they stand.
    const std::string text = row->message == cMoondustMessage
                                 ? UIMessages::getTextWith(cMoondustMessage, std::to_string(row->shownMoondust()))
                                 : UIMessages::getMessage(row->message);
    co_await seq_Acknowledge(world.get(), home.get(), text, row->refreshesPatronage);
}

// isNew and decor are handed through to the capsule animation. windowAlreadyHidden is for a caller
// that has closed the window itself, so that the closing is not played twice.
engine::Sequence UIScoutWindow::seq_ShowGainedChara(World*, HomeStage* homePtr, RumbletID chara, CharaRecord* record,
                                                    bool isNew, DecorID decor, bool windowAlreadyHidden) {
    const engine::Ref<HomeStage> home(homePtr);
    if (!home) co_return;
    if (!windowAlreadyHidden) windowElement->play(cCloseController, false);
    engine::Log::info("[UIScoutWindow] presentation: capsule, " + RumbletManager::GetCharaName(chara) +
                      (isNew ? " (new)" : " (owned)"));
    // The capsule belongs to the window, so it stops with the window.
    const engine::SequenceHandle capsule = startSequence(home->seq_GachaOpen(chara, record, isNew, decor), "seq_GachaOpen");
    co_await capsule;
    // Tested again because the stage may have gone during the capsule. In that case the window is
    // not reopened.
    if (!home) co_return;
    home->backToBuddyCamera();
    // Runs whether or not the closing was played above, so with windowAlreadyHidden set the window
    // still ends up open.
    windowElement->reset(cCloseController);
    windowElement->play(cOpenController, false);
}

// Passing Invalid for the item and the character makes the decoration the one gain of the box.
engine::Sequence UIScoutWindow::seq_ShowGainedDecor(bool halloweenBox, World* world, HomeStage* homeStage,
                                                    DecorID decor) {
    co_await seq_ShowBoxGain(halloweenBox, world, homeStage, ItemID::Invalid, decor, RumbletID::Invalid);
}

engine::Sequence UIScoutWindow::seq_ShowGainedItem(bool halloweenBox, World* world, HomeStage* homeStage, ItemID item) {
    co_await seq_ShowBoxGain(halloweenBox, world, homeStage, item, DecorID::Invalid, RumbletID::Invalid);
}

// Callers set one of item, decor and chara and leave the others Invalid. For the log name a valid
// decoration goes first, then a character, then the item.
engine::Sequence UIScoutWindow::seq_ShowBoxGain(bool halloweenBox, World*, HomeStage* homePtr, ItemID item,
                                                DecorID decor, RumbletID chara) {
    const engine::Ref<HomeStage> home(homePtr);
    if (!home) co_return;
    windowElement->play(cCloseController, false);
    const std::string shown = decor != DecorID::Invalid   ? RumbletManager::GetItemName(decor)
                              : chara != RumbletID::Invalid ? RumbletManager::GetCharaName(chara)
                                                            : RumbletManager::GetItemName(item);
    engine::Log::info(std::string("[UIScoutWindow] presentation: ") + (halloweenBox ? "Halloween box, " : "box, ") +
                      shown);
    co_await home->seq_GainItemFromBox(halloweenBox, item, decor, chara);
    // A character out of the box leaves the camera and the window to the caller.
    if (chara != RumbletID::Invalid || !home) co_return;
    // Reached for items and decorations only, which bring the window back themselves.
    home->backToBuddyCamera();
    windowElement->reset(cCloseController);
    windowElement->play(cOpenController, false);
}

}  // namespace tw
