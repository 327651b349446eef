/*
 * Presents the shop window: the colours of the open tab, the lock and sold-out marks of the item
 * grid, and the details panel with name, price, content pictures and buy caption. refreshItems
 * rebuilds itemStates from the saved flags, and the setters change single cells until the next
 * refresh. selectItem fills the panel from the purchaser's record, has showContent fill every
 * content slot, then words the buy button after the item's state. Tab and item numbers handed in
 * by callers are checked with inGrid before they index a table.
 */
#include "screens/scout/ui_scout_window.h"

#include "ball/item_id.h"
#include "ball/rumblet_manager.h"
#include "core/game_utility.h"
#include "core/world.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "home/home_stage.h"
#include "screens/scout/purchaser.h"
#include "screens/ui_element.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"

#include <string>

namespace tw {
namespace {

constexpr std::array<int, UIScoutWindow::TabCount> cTabColors{0xFFEE62, 0x7EE4FF, 0x7EFF7F, 0xFF7EAB, 0xD87EFF};
constexpr std::array<int, UIScoutWindow::TabCount> cTabAccentColors{0xFFA738, 0x67A7FF, 0x00D81C, 0xFF388F, 0xBA38FF};

constexpr int cSoldOutMark = 13200;
constexpr int cBuyAvailable = 13080;
constexpr int cBuySoldOut = 13084;
constexpr int cBuyLocked = 13085;
constexpr int cGainedOne = 13100;
constexpr int cGainedMany = 13101;
constexpr float cCharaPictureSize = 128.0f;
constexpr float cMoondustPictureSize = 116.0f;

}  // namespace

// A failing check has already logged a warning naming the caller through operation, so callers
// return without a message of their own. The limit is ItemSlotsPerTab and not the length of the
// tab's list, so a cell that passes may still have no button.
bool UIScoutWindow::inGrid(std::int32_t tab, std::int32_t index, std::string_view operation) const {
    if (tab >= 0 && tab < TabCount && index >= 0 && index < ItemSlotsPerTab) return true;
    engine::Log::warning(engine::format("[UIScoutWindow] {0}: no item ({1}, {2})", operation, tab, index));
    return false;
}

// Null is an ordinary answer, given when the tab's list is shorter than the grid or the reference
// is empty; callers test for it.
UIButtonEX* UIScoutWindow::itemButton(std::int32_t tab, std::int32_t index) const {
    const auto& list = getItemList(tab);
    return index >= 0 && std::size_t(index) < list.size() ? list[std::size_t(index)].get() : nullptr;
}

void UIScoutWindow::selectTab(std::int32_t tab) {
    // Index 0 is in range for every tab, so this checks the tab alone.
    if (!inGrid(tab, 0, "selectTab")) return;
    currentTab = tab;
    // One pass sets every page, so at most one ends up active whichever was shown before.
    for (int t = 0; t < TabCount; ++t) {
        if (engine::SceneObject* page = tabPages[std::size_t(t)].get()) page->setActive(t == tab);
    }
    const engine::Color color = GameUtility::colorFromHex(cTabColors[std::size_t(tab)], 255);
    const engine::Color accent = GameUtility::colorFromHex(cTabAccentColors[std::size_t(tab)], 255);
    // Images 0 and 1 take the main colour, 2 and 3 the accent.
    for (int i = 0; i < 4; ++i) {
        if (engine::Image* image = tabBackgrounds[std::size_t(i)].get()) image->setColor(i < 2 ? color : accent);
    }
    engine::Log::info("[UIScoutWindow] tab " + std::to_string(tab));
}

// The state is written even when the cell has no button, so getItemState answers the same with or
// without one.
void UIScoutWindow::setItemSoldOut(std::int32_t tab, std::int32_t index) {
    if (!inGrid(tab, index, "setItemSoldOut")) return;
    if (UIButtonEX* button = itemButton(tab, index)) button->setSubText(UIMessages::getMessage(cSoldOutMark));
    itemStates[std::size_t(tab)][std::size_t(index)] = ItemStates::cSoldOut;
}

void UIScoutWindow::setItemLocked(std::int32_t tab, std::int32_t index) {
    if (!inGrid(tab, index, "setItemLocked")) return;
    if (UIButtonEX* button = itemButton(tab, index)) button->setIconVisible(true);
    itemStates[std::size_t(tab)][std::size_t(index)] = ItemStates::cLocked;
}

// A cell outside the grid reads as locked, so an unknown item is never reported as available.
std::uint8_t UIScoutWindow::getItemState(std::int32_t tab, std::int32_t index) const {
    if (!inGrid(tab, index, "getItemState")) return ItemStates::cLocked;
    return itemStates[std::size_t(tab)][std::size_t(index)];
}

// Without a world or sequence data a default ItemStates stands in, and the buttons are still
// updated from it.
void UIScoutWindow::refreshItems(World* world) {
    const SequenceData* data = world ? world->getSequenceData() : nullptr;
    const ItemStates refreshed = data ? refreshItemStates(data->mShopFlags, data->mDecorFlags) : ItemStates{};
    itemStates = refreshed.states;
    for (int t = 0; t < TabCount; ++t) {
        const auto& list = itemLists[std::size_t(t)];
        for (std::size_t i = 0; i < list.size(); ++i) {
            UIButtonEX* button = list[i].get();
            if (!button) continue;
            // The icon is written both ways, so a lock that has ended disappears. The sold-out
            // text is written only where the mark is set, which leaves the other captions alone.
            button->setIconVisible(refreshed.lockIcons[std::size_t(t)][i]);
            if (refreshed.soldOutMarks[std::size_t(t)][i]) button->setSubText(UIMessages::getMessage(cSoldOutMark));
        }
    }
}

// Returns true only when the panel was filled, and the callers open the details on that answer. A
// cell without a record leaves the panel as it was.
bool UIScoutWindow::selectItem(std::int32_t tab, std::int32_t index, World* world, HomeStage* homeStage) {
    if (!inGrid(tab, index, "selectItem")) return false;
    const PurchaseRewardData* record = purchaser ? purchaser->getShopData(tab, index) : nullptr;
    if (!record) return false;
    if (engine::SceneObject* panel = detailsPanel.get()) panel->setActive(true);

    const std::string name = UIMessages::getMessage(record->nameId);
    if (itemName) itemName->setText(name);
    // The description's message id is derived from the name's: ids from 30000 up move by 1000 and
    // lower ones by 30000, so 30005 gives 31005 and 250 gives 30250.
    const int description = record->nameId >= 30000 ? record->nameId + 1000 : record->nameId + 30000;
    if (engine::TextLabel* label = itemDescription.get()) label->setText(UIMessages::getMessage(description));

    const PriceColors& colors = priceColors(record->paymentKind);
    if (priceLabel) {
        priceLabel->setColor(colors.plate);
        if (priceLabel->mChild) priceLabel->mChild->setColor(colors.background);
        if (engine::TextLabel* text = priceLabel->getText()) text->setColor(colors.text);
        priceLabel->setText(std::to_string(record->price));
    }
    if (currencyIcon) {
        const engine::Sprite* sprite = currencySprite(record->paymentKind);
        // A payment kind without a sprite hides the icon, so the one of the item shown before
        // cannot stay beside the new price.
        currencyIcon->setActive(sprite != nullptr);
        if (sprite) {
            currencyIcon->setSprite(*sprite);
            currencyIcon->setNativeSize();
        }
    }
    // Empty slots are visited too, because showContent hides the buttons an earlier item left
    // visible.
    for (int s = 0; s < cContentSlots; ++s) showContent(s, record->contents[std::size_t(s)], world, homeStage);

    const std::uint8_t state = getItemState(tab, index);
    // Indexed by the state's number, so the order has to follow the values of the ItemStates
    // constants.
    static constexpr const char* cStateNames[] = {"available", "sold out", "locked"};
    if (UIButtonEX* buy = buyButton.get()) {
        // The panel also opens for items that are locked or sold out; the caption is what tells
        // them apart.
        buy->setSubText(UIMessages::getMessage(state == ItemStates::cLocked    ? cBuyLocked
                                               : state == ItemStates::cSoldOut ? cBuySoldOut
                                                                                : cBuyAvailable));
    }
    // A state beyond the three names is logged as locked, which keeps the lookup inside the array.
    engine::Log::info(engine::format("[UIScoutWindow] item ({0}, {1}) {2}: {3}", tab, index, name,
                                     cStateNames[state < 3 ? state : 2]));
    return true;
}

// The range of the code picks the picture, and each branch relies on the ones before it: negative
// is an empty slot, 0 to 998 a character, 999 the unknown picture, 1000 to 1099 an item, 1100 to
// 1999 a decoration, and from 2000 up moondust. So 1003 is ItemID 3 and 1105 is DecorID 5.
void UIScoutWindow::showContent(int slot, std::int32_t code, World* world, HomeStage* homeStage) {
    const auto s = std::size_t(slot);
    // Set before any early return, because holdCharaInfo looks up the pressed slot here. Codes
    // outside 0 to 999 clear the slot, so no character of an earlier item stays behind.
    shownCharas[s] = code >= 0 && code <= 999 ? static_cast<RumbletID>(code) : RumbletID::Invalid;
    UIButtonEX* button = contentButtons[s].get();
    if (code < 0) {
        if (button) button->setActive(false);
        return;
    }
    // An earlier item may have hidden this button.
    if (button) button->setActive(true);
    UIElement* image = contentImages[s].get();
    if (!image) return;

    engine::Sprite sprite;
    float size = 0.0f;  // 0: the picture's own
    const RumbletManager* charas = world ? world->getRumbletManager() : nullptr;
    if (code <= 998) {
        if (charas) sprite = charas->getRumbletSprite(static_cast<RumbletID>(code));
        size = cCharaPictureSize;
    } else if (code == 999) {
        sprite = UnknownSprite;
        size = cCharaPictureSize;
    } else if (code <= 1099) {
        if (homeStage) sprite = homeStage->getItemSprite(static_cast<ItemID>(code - 1000));
    } else if (code <= 1999) {
        if (charas) sprite = charas->getDecorSprite(static_cast<DecorID>(code - 1100));
    } else {
        if (homeStage) sprite = homeStage->getItemSprite(ItemID::Moondust);
        size = cMoondustPictureSize;
    }
    // The sprite is also empty when the world or the stage it comes from is missing. Hiding the
    // slot keeps the picture of the previous item from showing under the new one.
    if (sprite.empty()) {
        engine::Log::warning(engine::format("[UIScoutWindow] content code {0} has no picture: slot {1} hidden", code, slot));
        if (button) button->setActive(false);
        return;
    }
    image->setSprite(sprite);
    // Characters are drawn 128 units square and moondust 116; items and decorations leave size at
    // 0 and keep the picture's own.
    if (size > 0.0f) {
        image->setSize({size, size});
    } else {
        image->setNativeSize();
    }
}

void UIScoutWindow::showGainedMessage(std::int32_t nameId, std::int32_t count) {
    const std::string name = UIMessages::getMessage(nameId);
    // Only a count of exactly 1 uses the text without a number; a count of 3 passes the name and
    // "3".
    showMessage(count == 1 ? UIMessages::getTextWith(cGainedOne, name)
                           : UIMessages::getTextWith(cGainedMany, name, std::to_string(count)));
}

void UIScoutWindow::hideEventItemAmount(World*) {
    if (eventItemAmount) eventItemAmount->setActive(false);
}

}  // namespace tw
