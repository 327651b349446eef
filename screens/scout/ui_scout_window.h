#pragma once

#include "ball/decor_id.h"
#include "ball/item_id.h"
#include "ball/rumblet_id.h"
#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/platform/store_client.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"
#include "engine/ui/sprite.h"
#include "screens/scout/item_states.h"
#include "screens/scout/purchase_reward_data.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class SceneObject;
class TextLabel;
class Transform;
}  // namespace engine

namespace tw {

class CharaStatusPanel;
class SequenceData;
struct ProductGrant;
struct ProgressSnapshot;
class CharaRecord;
class HomeStage;
class ObjectHolder;
class Purchaser;
class TouchInput;
class UIButtonEX;
class UIControllerElement;
class UIElement;
class World;

// One character a grant handed over, for the reveal.
struct GainedChara {
    RumbletID charaId = RumbletID::Invalid;
    CharaRecord* record = nullptr;  // the player's own, owned by the progress store
    bool isNew = false;
};

// The home hub's shop window: five tabs of item buttons from the catalogue,
// the details of a picked item, a held character's stats, and buying: paid
// with a currency or through the store, granted, saved and revealed. Its parts are bound once, at creation; a part
// the layout lacks is logged there and what needs it is skipped. The root
// stays active: controllers 0 and 1 open and close it.
class UIScoutWindow : public engine::Component {
public:
    static constexpr std::int32_t TabCount = ItemStates::cTabCount;
    static constexpr std::int32_t ItemSlotsPerTab = ItemStates::cSlotsPerTab;
    static constexpr float CloseTapDistance = 350.0f;         // units from the centre, up or down
    static constexpr float DetailsCloseTapDistance = 105.0f;  // the same, with the details open
    static constexpr float ItemSpacing = 96.0f;
    static constexpr float UpperRowY = 103.0f;  // items with an even index
    static constexpr float LowerRowY = -150.0f;
    static constexpr float cThinScreenScale = 0.82f;
    static constexpr int cContentSlots = 3;

    static void describe(engine::FieldRegistrar<UIScoutWindow>& r);

    UIScoutWindow();
    ~UIScoutWindow() override;

    // Content codes.
    static bool isItemCode(std::int32_t code) { return code >= 1000 && code <= 1099; }
    static bool isDecorCode(std::int32_t code) { return code > 1099; }

    // Opens the window, browses until the player leaves, and hides it.
    // Mode 100 opens on item 0 of tab 0, 110 on item 10 of tab 4, any other
    // the list only.
    engine::Sequence seq_Scout(World* world, HomeStage* homeStage, std::int32_t mode);
    static constexpr float cStoreAnswerLimit = 10.0f;  // seconds of unscaled time for the store to answer

    // Pays with the entry's currency, grants, saves, reveals and waits for a
    // touch; too little of the currency shows the shortfall instead.
    engine::Sequence seq_BuyWithCurrency(PurchaseRewardData entry, World* world, HomeStage* homeStage,
                                         TouchInput* input);
    engine::Sequence seq_NotEnough(World* world, TouchInput* input, std::int32_t messageId, std::int32_t held,
                                   std::int32_t price);
    // Asks the store for the item's product and grants it on its answer.
    engine::Sequence seq_GrantPack(PurchaseRewardData entry, World* world, HomeStage* homeStage);
    void gainRandomDrink(World* world);
    // False, granting nothing, for a product without a row or a catalogue entry.
    bool grantProduct(ProductId product, World* world);
    // Whether buying `record` would give anything; the window refuses it before payment otherwise.
    bool grantsSomething(const PurchaseRewardData& record, std::string* reason = nullptr) const;

    // The gained characters, then the product's extras.
    engine::Sequence seq_RevealGains(ProductId product, World* world, HomeStage* homeStage);
    engine::Sequence seq_ShowGainedChara(World* world, HomeStage* homeStage, RumbletID chara, CharaRecord* record,
                                         bool isNew, DecorID decor, bool windowAlreadyHidden);
    engine::Sequence seq_ShowGainedDecor(bool halloweenBox, World* world, HomeStage* homeStage, DecorID decor);
    engine::Sequence seq_ShowGainedItem(bool halloweenBox, World* world, HomeStage* homeStage, ItemID item);
    engine::Sequence seq_ShowBoxGain(bool halloweenBox, World* world, HomeStage* homeStage, ItemID item, DecorID decor,
                                     RumbletID chara);

    void hideMessage();
    void hideGainCharacter();
    void showMessage(std::string_view text);
    void showMessage(std::int32_t messageId);

    // Display: tabs, item states and marks, the details panel.
    void selectTab(std::int32_t tab);
    void refreshItems(World* world);
    void setItemSoldOut(std::int32_t tab, std::int32_t index);
    void setItemLocked(std::int32_t tab, std::int32_t index);
    // 0 available, 1 sold out, 2 locked; a place outside the grid reads locked.
    std::uint8_t getItemState(std::int32_t tab, std::int32_t index) const;
    bool isItemLocked(std::int32_t tab, std::int32_t index) const { return getItemState(tab, index) != 0; }
    // False, with the panel left shut, when the catalogue lacks the item.
    bool selectItem(std::int32_t tab, std::int32_t index, World* world, HomeStage* homeStage);
    void showGainedMessage(std::int32_t nameId, std::int32_t count);
    void hideEventItemAmount(World* world);

    std::int32_t getCurrentTab() const { return currentTab; }
    const std::vector<engine::Ref<UIButtonEX>>& getItemList(std::int32_t tab) const;
    const std::array<RumbletID, cContentSlots>& getShownCharas() const { return shownCharas; }
    Purchaser* getPurchaser() const { return purchaser.get(); }
    // The scroll of the running main sequence, for tests and traces.
    float getScroll() const { return mScroll; }
    bool isDetailsShown() const { return mDetailsShown; }

    engine::Sprite UnknownSprite;
    engine::Sprite spStardustIcon;
    engine::Sprite spMoondustIcon;
    engine::Sprite spPumpkinIcon;

    std::vector<GainedChara> gainedCharas;

protected:
    void awake() override;
    void start() override;

private:
    struct PriceColors {
        engine::Color plate;
        engine::Color background;
        engine::Color text;
    };
    // The plate's colours and currency picture; none for Stardust and its
    // like on the item buttons, which keep what the layout gives them.
    static const PriceColors& priceColors(PaymentKind kind);
    const engine::Sprite* currencySprite(PaymentKind kind) const;

    void bindTabs(const engine::Transform& root);
    void bindDetails(const engine::Transform& root);
    void writeItemButton(UIButtonEX& button, const PurchaseRewardData& record);
    void showContent(int slot, std::int32_t code, World* world, HomeStage* homeStage);
    void showCharaInfo(RumbletID chara, World* world);
    UIButtonEX* itemButton(std::int32_t tab, std::int32_t index) const;
    bool inGrid(std::int32_t tab, std::int32_t index, std::string_view operation) const;

    // Buying and granting.
    engine::Sequence seq_Refuse(World* world, std::string reason);
    engine::Sequence seq_CharaEnding(World* world);
    engine::Sequence seq_CommonEnding(World* world, TouchInput* input);
    engine::Sequence seq_Acknowledge(World* world, HomeStage* homeStage, std::string text, bool refreshPatronage);
    engine::Sequence seq_GrantItem(PurchaseRewardData entry, World* world, HomeStage* homeStage);
    engine::Sequence seq_GrantPurchase(std::string transactionId, ProductId product, World* world,
                                       HomeStage* homeStage);
    // `answer` is filled by the store's restore callback; the caller keeps it.
    engine::Sequence seq_RestorePurchases(const std::optional<std::vector<engine::StorePurchase>>* answer, World* world,
                                          HomeStage* homeStage);
    bool pay(const PurchaseRewardData& entry, SequenceData& data, World* world);
    void grantCharas(const PurchaseRewardData& entry, World* world);
    void grantChara(RumbletID chara, SequenceData& data);
    // One draw; a random drink, and Invalid, when no character can be given.
    RumbletID drawChara(World* world);
    void grantFromRow(const ProductGrant& row, const PurchaseRewardData& entry, World* world);
    void logGranted(const ProgressSnapshot& before, const SequenceData& data) const;
    bool save(SequenceData& data);
    // A touch began this frame on the input of the world's ball, fetched anew.
    static bool isBallPressed(const World* world);
    void registerProducts();

    // The main sequence's steps.
    engine::Sequence seq_Details(World* world, HomeStage* homeStage);
    engine::Sequence seq_Buy(World* world, HomeStage* homeStage);
    // True in the frame the list comes to rest.
    bool browseTouch(const TouchInput* input);
    void browseTabs(World* world);
    bool wantsToLeave(const TouchInput* input) const;
    void browseItems(const std::vector<engine::Ref<UIButtonEX>>& items, const TouchInput* input, World* world,
                     HomeStage* homeStage);
    bool wantsToCloseDetails(const TouchInput* input) const;
    void holdCharaInfo(World* world);

    engine::Ref<Purchaser> purchaser;
    std::unique_ptr<UIControllerElement> windowElement;
    std::unique_ptr<UIElement> eventItemAmount;
    std::array<engine::Ref<UIButtonEX>, TabCount> tabButtons;
    std::array<engine::Ref<engine::Image>, TabCount> tabBackgrounds;
    std::array<engine::Ref<engine::SceneObject>, TabCount> tabPages;
    std::array<std::vector<engine::Ref<UIButtonEX>>, TabCount> itemLists;
    ItemStates::Grid<std::uint8_t> itemStates{};
    engine::Ref<engine::SceneObject> arrowLeft;
    engine::Ref<engine::SceneObject> arrowRight;
    engine::Ref<UIButtonEX> closeButton;
    engine::Ref<engine::SceneObject> detailsPanel;
    std::unique_ptr<UIElement> itemName;
    std::array<engine::Ref<UIButtonEX>, cContentSlots> contentButtons;
    std::array<std::unique_ptr<UIElement>, cContentSlots> contentImages;
    engine::Ref<engine::TextLabel> itemDescription;
    std::unique_ptr<UIElement> priceLabel;
    std::unique_ptr<UIElement> currencyIcon;
    engine::Ref<UIButtonEX> buyButton;
    engine::Ref<UIButtonEX> detailsCancelButton;
    std::unique_ptr<UIControllerElement> charaInfo;
    std::unique_ptr<UIControllerElement> charaName;
    std::unique_ptr<CharaStatusPanel> statusPanel;
    engine::Ref<engine::TextLabel> skillDescription;
    std::unique_ptr<ObjectHolder> specialOffer;
    engine::Ref<UIButtonEX> specialOfferButton;
    std::int32_t currentTab = 0;
    std::unique_ptr<UIElement> messageWindow;
    engine::Ref<UIButtonEX> okButton;
    engine::Ref<UIButtonEX> noButton;
    std::array<RumbletID, cContentSlots> shownCharas{RumbletID::Invalid, RumbletID::Invalid, RumbletID::Invalid};

    // The running main sequence's state.
    engine::Ref<TouchInput> mInput;
    std::int32_t mSelectedItem = -1;
    std::array<float, TabCount> mSavedScroll{};
    float mScroll = 0.0f;
    float mScrollVelocity = 0.0f;  // units a frame
    float mIntroTime = 0.0f;       // seconds of the opening slide left
    bool mDetailsShown = false;
    bool mMessageShown = false;
};

}  // namespace tw
