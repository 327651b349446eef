/*
 * Binds the shop window's layout parts at creation and fills its item buttons from the catalogue
 * when the window starts. awake looks the parts up by name through the helpers below, which log a
 * missing part and hand back an empty reference, so the code here tests a part before using it.
 * start then hides the panels, loads the catalogue, and writes or hides each bound button by its
 * (tab, index). Both steps share itemLists, whose positions are the catalogue indices, so binding
 * has to come first.
 */
#include "screens/scout/ui_scout_window.h"

#include "core/game_utility.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "screens/chara_status_panel.h"
#include "screens/format_utility.h"
#include "screens/object_holder.h"
#include "screens/scout/purchaser.h"
#include "screens/ui_controller_element.h"
#include "screens/ui_element.h"
#include "screens/ui_messages.h"
#include "ui/ui_button_ex.h"

#include <string>

namespace tw {
namespace {

// Item buttons are "Item00", "Item01", ... without gaps; the state grid
// holds this many a tab.
constexpr int cMaxItemNames = 999;

// A null parent is accepted and counts as not found. A missing container therefore costs one
// warning for each part looked up under it, and binding goes on.
engine::Transform* child(const engine::Transform* parent, std::string_view path) {
    engine::Transform* found = parent ? parent->find(path) : nullptr;
    if (!found) engine::Log::warning("[UIScoutWindow] no \"" + std::string(path) + "\" in the layout");
    return found;
}

// A missing object is logged by child, an object without the component here, so one failure gives
// one line and the wording tells which it was.
template <class T>
engine::Ref<T> component(const engine::Transform* parent, std::string_view path) {
    engine::Transform* found = child(parent, path);
    T* made = found ? found->sceneObject().getComponent<T>() : nullptr;
    if (found && !made) engine::Log::warning("[UIScoutWindow] \"" + std::string(path) + "\" lacks its component");
    return engine::Ref<T>(made);
}

template <class E>
std::unique_ptr<E> element(const engine::Transform* parent, std::string_view path) {
    engine::Transform* found = child(parent, path);
    return found ? std::make_unique<E>(*found) : nullptr;
}

// Lets a lookup go on below an element that may itself be missing: a null element, or one without
// an object, gives null, which child accepts as a parent.
const engine::Transform* transformOf(const UIElement* e) {
    const engine::SceneObject* found = e ? e->getObject() : nullptr;
    return found ? &found->transform() : nullptr;
}

engine::Ref<engine::SceneObject> object(const engine::Transform* parent, std::string_view path) {
    engine::Transform* found = child(parent, path);
    return engine::Ref<engine::SceneObject>(found ? &found->sceneObject() : nullptr);
}

}  // namespace

// Both are defined here because the header only forward-declares the classes its unique_ptr
// members own, and deleting those needs the full types included above.
UIScoutWindow::UIScoutWindow() = default;
UIScoutWindow::~UIScoutWindow() = default;

void UIScoutWindow::describe(engine::FieldRegistrar<UIScoutWindow>& r) {
    r.field("UnknownSprite", &UIScoutWindow::UnknownSprite)
        .field("spStardustIcon", &UIScoutWindow::spStardustIcon)
        .field("spMoondustIcon", &UIScoutWindow::spMoondustIcon)
        .field("spPumpkinIcon", &UIScoutWindow::spPumpkinIcon);
}

// The sets are built at the first call and live until the program ends, so the returned reference
// stays valid. A kind without a case of its own gets the stardust set.
const UIScoutWindow::PriceColors& UIScoutWindow::priceColors(PaymentKind kind) {
    auto make = [](int plate, int background, int text) {
        return PriceColors{GameUtility::colorFromHex(plate, 255), GameUtility::colorFromHex(background, 255),
                           GameUtility::colorFromHex(text, 255)};
    };
    static const PriceColors stardust = make(0xFFE89E, 0xFFFEE3, 0xE36300);
    static const PriceColors purchase = make(0x47FF49, 0xE3FFEE, 0x00C52A);
    static const PriceColors halloween = make(0xE19EFF, 0xFFE3FC, 0xE300CA);
    static const PriceColors moondust = make(0x7AD8FF, 0xE3FDFF, 0x00BDE3);
    switch (kind) {
        case PaymentKind::Purchase: return purchase;
        case PaymentKind::Halloween: return halloween;
        case PaymentKind::Moondust: return moondust;
        default: return stardust;
    }
}

// The result points into this window's own members and must not outlive it. Purchase has no
// currency picture and gives null, so callers have to handle that kind before dereferencing.
const engine::Sprite* UIScoutWindow::currencySprite(PaymentKind kind) const {
    switch (kind) {
        case PaymentKind::Purchase: return nullptr;
        case PaymentKind::Halloween: return &spPumpkinIcon;
        case PaymentKind::Moondust: return &spMoondustIcon;
        default: return &spStardustIcon;
    }
}

void UIScoutWindow::awake() {
    purchaser = engine::Ref<Purchaser>(
        GameUtility::findOrCreateObject<Purchaser>(sceneObject().manager(), Purchaser::cObjectName, true));
    if (!purchaser) engine::Log::warning("[UIScoutWindow] \"ShopPurchaser\" has no Purchaser");
    const engine::Transform& root = transform();
    windowElement = std::make_unique<UIControllerElement>(transform());
    eventItemAmount = element<UIElement>(&root, "EventItemAmount");
    bindTabs(root);
    arrowLeft = object(&root, "ArrowLeft");
    arrowRight = object(&root, "ArrowRight");
    // bindDetails binds another button of this name, the one under GainCharacter, which shuts the
    // details instead.
    closeButton = component<UIButtonEX>(&root, "CancelButton");
    bindDetails(root);
    messageWindow = element<UIElement>(&root, "EXMSGWindow");
    okButton = component<UIButtonEX>(&root, "OKButton");
    noButton = component<UIButtonEX>(&root, "NOButton");
}

// A tab's parts share its two-digit number: tab 3 uses Genre03, BG03 inside BGs, and ItemBG03,
// whose children are the items.
void UIScoutWindow::bindTabs(const engine::Transform& root) {
    const engine::Transform* backgrounds = child(&root, "BGs");
    for (int t = 0; t < TabCount; ++t) {
        const auto slot = std::size_t(t);
        tabButtons[slot] = component<UIButtonEX>(&root, WaitUtility::format("Genre{0:00}", t));
        tabBackgrounds[slot] = component<engine::Image>(backgrounds, WaitUtility::format("BG{0:00}", t));
        tabPages[slot] = object(&root, WaitUtility::format("ItemBG{0:00}", t));
        // Emptied first because the loop appends: leftovers would push the new buttons away from
        // their catalogue indices.
        itemLists[slot].clear();
        const engine::SceneObject* page = tabPages[slot].get();
        // A button's place in the list equals the number in its name, and start uses it as the
        // catalogue index. The loop therefore ends at the first missing number, and a tab without
        // a page keeps an empty list.
        for (int k = 0; page && k < cMaxItemNames; ++k) {
            // Not looked up through component, whose warning would then appear at the normal end
            // of a list.
            auto* button =
                GameUtility::findChildComponent<UIButtonEX>(page->transform(), WaitUtility::format("Item{0:00}", k));
            if (!button) break;
            // Tested after the lookup, so the warning appears only when a surplus button really
            // exists. The state grid has no place for an index from ItemSlotsPerTab up.
            if (k >= ItemSlotsPerTab) {
                engine::Log::warning(engine::format("[UIScoutWindow] tab {0} has more than {1} items: the rest stay out",
                                                    t, ItemSlotsPerTab));
                break;
            }
            button->setupIcon("Locked");
            itemLists[slot].emplace_back(button);
        }
    }
}

// A missing GainCharacter leaves g null. The lookups below take that, so the whole panel ends up
// empty rather than half bound.
void UIScoutWindow::bindDetails(const engine::Transform& root) {
    const engine::Transform* g = child(&root, "GainCharacter");
    detailsPanel = engine::Ref<engine::SceneObject>(g ? &g->sceneObject() : nullptr);
    itemName = element<UIElement>(g, "ItemName");
    for (int i = 0; i < cContentSlots; ++i) {
        const auto slot = std::size_t(i);
        const std::string member = WaitUtility::format("Member{0:00}", i);
        contentButtons[slot] = component<UIButtonEX>(g, member);
        // The slot is found again by name because the picture lies below it. If the slot is
        // missing, its picture is logged as missing too.
        contentImages[slot] = element<UIElement>(g ? g->find(member) : nullptr, "Chara");
    }
    itemDescription = component<engine::TextLabel>(g, "InfoEX/SubText");
    priceLabel = element<UIElement>(g, "Price");
    if (priceLabel) priceLabel->attachSubElement("BG");
    // mChild is read after the attach call because it shows whether the sub-element was found.
    if (priceLabel && !priceLabel->mChild) engine::Log::warning("[UIScoutWindow] no \"Price/BG\" in the layout");
    currencyIcon = element<UIElement>(transformOf(priceLabel.get()), "Icon");
    buyButton = component<UIButtonEX>(g, "PurchaseButton");
    detailsCancelButton = component<UIButtonEX>(g, "CancelButton");
    charaInfo = element<UIControllerElement>(g, "Info");
    const engine::Transform* info = transformOf(charaInfo.get());
    charaName = element<UIControllerElement>(info, "Name");
    if (charaName) charaName->attachSubElement("NameBG");
    if (charaName && !charaName->mChild) engine::Log::warning("[UIScoutWindow] no \"Name/NameBG\" in the layout");
    // The panel takes its parent by reference, so it is built only when Info exists.
    if (info) statusPanel = std::make_unique<CharaStatusPanel>(*info, "Params");
    skillDescription = component<engine::TextLabel>(info, "SkillEX/SubText");
    // child is asked first so that a missing SpecialOffer is logged and no holder is made for it.
    if (child(g, "SpecialOffer")) specialOffer = std::make_unique<ObjectHolder>("SpecialOffer", *g);
    specialOfferButton = component<UIButtonEX>(g, "SpecialOffer/ItemButton");
}

// Runs after awake, whose bindings it relies on. Info and SpecialOffer lie inside the details
// panel but are switched off by themselves, so that showing the panel later does not bring them up
// with it.
void UIScoutWindow::start() {
    if (charaInfo) charaInfo->setActive(false);
    if (specialOffer) specialOffer->setActive(false);
    if (engine::SceneObject* panel = detailsPanel.get()) panel->setActive(false);
    hideMessage();
    if (UIButtonEX* button = okButton.get()) button->setActive(false);
    if (UIButtonEX* button = noButton.get()) button->setActive(false);

    Purchaser* catalogue = purchaser.get();
    // Must come before the findShopData calls below, which read the loaded records.
    if (catalogue) catalogue->LoadShopData();
    registerProducts();
    for (int t = 0; t < TabCount; ++t) {
        const auto& list = itemLists[std::size_t(t)];
        for (std::size_t i = 0; i < list.size(); ++i) {
            UIButtonEX* button = list[i].get();
            if (!button) continue;
            // Without a purchaser each lookup gives null, so the bound buttons are all hidden
            // rather than shown without a price.
            const PurchaseRewardData* record = catalogue ? catalogue->findShopData(t, int(i)) : nullptr;
            if (!record) {
                engine::Log::warning(engine::format("[UIScoutWindow] item ({0}, {1}) has no catalogue record: hidden", t, int(i)));
                // The button is hidden but stays in its list, so those after it keep their index:
                // if item 3 has no record, item 4 is still found at 4.
                button->setActive(false);
                continue;
            }
            writeItemButton(*button, *record);
        }
    }
}

// The name and price are written for any kind of payment; colours and icon change only for
// Purchase, Halloween and Moondust.
void UIScoutWindow::writeItemButton(UIButtonEX& button, const PurchaseRewardData& record) {
    button.setSubText(UIMessages::getMessage(record.nameId));
    const engine::Transform* plate = child(&button.transform(), "Price");
    if (!plate) return;
    auto* label = GameUtility::findChildComponent<engine::TextLabel>(*plate, "SubText");
    if (label) label->setText(std::to_string(record.price));
    const PaymentKind kind = record.paymentKind;
    // Stardust and the remaining kinds stop here and keep the colours and icon of the layout.
    if (kind != PaymentKind::Purchase && kind != PaymentKind::Halloween && kind != PaymentKind::Moondust) return;

    const PriceColors& colors = priceColors(kind);
    if (auto* image = plate->sceneObject().getComponent<engine::Image>()) image->setColor(colors.plate);
    if (auto* background = GameUtility::findChildComponent<engine::Image>(*plate, "BG")) {
        background->setColor(colors.background);
    }
    if (label) label->setColor(colors.text);
    engine::Transform* icon = plate->find("Icon");
    if (!icon) return;
    // A store price has no currency picture, so its icon is removed. Taking Purchase here also
    // keeps the null from currencySprite out of the branch below, which dereferences the result.
    if (kind == PaymentKind::Purchase) {
        sceneObject().manager().destroy(icon->sceneObject());
    } else if (auto* image = icon->sceneObject().getComponent<engine::Image>()) {
        image->setSprite(*currencySprite(kind));
        // Has to follow setSprite, since the size is taken from the picture now set.
        image->setNativeSize();
    }
}

// Also called by start, when no message is up: mMessageShown is then false and nothing is logged.
void UIScoutWindow::hideMessage() {
    if (messageWindow) messageWindow->setActive(false);
    if (mMessageShown) engine::Log::info("[UIScoutWindow] message dismissed");
    mMessageShown = false;
}

// Hides the panel only; mDetailsShown and the selected item keep their values.
void UIScoutWindow::hideGainCharacter() {
    if (engine::SceneObject* panel = detailsPanel.get()) panel->setActive(false);
}

// Returns before touching mMessageShown when the layout has no message window, so the flag is set
// only for a message that was put on a window.
void UIScoutWindow::showMessage(std::string_view text) {
    if (!messageWindow) return;
    messageWindow->setActive(true);
    messageWindow->setText(text);
    mMessageShown = true;
    engine::Log::info("[UIScoutWindow] message: " + std::string(text));
}

void UIScoutWindow::showMessage(std::int32_t messageId) { showMessage(UIMessages::getMessage(messageId)); }

// A tab outside 0 to TabCount - 1 gives a shared empty list, so callers can loop over the result
// without checking the tab. The list is static because a reference to it is returned.
const std::vector<engine::Ref<UIButtonEX>>& UIScoutWindow::getItemList(std::int32_t tab) const {
    static const std::vector<engine::Ref<UIButtonEX>> cNone;
    return tab >= 0 && tab < TabCount ? itemLists[std::size_t(tab)] : cNone;
}

}  // namespace tw
