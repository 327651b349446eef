/*
 * Fills the hub's members with the scene objects, components and wrappers they stand for, looked
 * up by path when the hub awakes. Binder does the lookups: object searches the scene, child
 * searches below a found transform, and the other helpers build on these two. A failed lookup logs
 * a warning and leaves null, so binding carries on past it and users of the members must expect
 * null. Parents are looked up before their children, and the world before the save data taken from
 * it.
 */
#include "home/home_stage.h"

#include "ball/rumbball.h"
#include "core/chara_card.h"
#include "core/effect_instance.h"
#include "core/game_utility_scene.h"
#include "core/home_fruit_tree.h"
#include "core/world.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text_label.h"
#include "engine/ui/text_mesh.h"
#include "online/network/network_request.h"
#include "online/season/season_event.h"
#include "screens/chara_status_panel.h"
#include "screens/object_holder.h"
#include "screens/ui_controller_element.h"
#include "screens/ui_manager_ch.h"
#include "screens/ui_text_element.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_controller.h"
#include "ui/ui_controller_switcher.h"
#include "ui/ui_manager_window.h"
#include "ui/ui_visible_controller.h"

#include <string>
#include <string_view>

namespace tw {

namespace {

// Set once the home tutorial hint has been seen.
constexpr std::uint64_t cHomeTutorialSeen = 0x400;

// Walks up to the root, putting each parent's name in front, which gives a full path such as
// "UIRootHome/Gachaget/Name" for the log.
std::string pathOf(const engine::Transform& at) {
    std::string path = at.sceneObject().name();
    for (const engine::Transform* up = at.parent(); up; up = up->parent()) path = up->sceneObject().name() + "/" + path;
    return path;
}

// Looks the hub's parts up and logs each missing one by its path. Below a
// missing object nothing more is logged: its own line names what is lost.
class Binder {
public:
    // Holds the scene manager by reference, so a Binder must not outlive it; awake keeps one only
    // as a local.
    explicit Binder(const engine::SceneManager& scenes) : mScenes(scenes) {}

    // Returns the transform rather than the object, so the result can be passed straight to child
    // or component.
    engine::Transform* object(std::string_view path) const {
        engine::SceneObject* found = mScenes.findObject(path);
        if (!found) missing(std::string(path));
        return found ? &found->transform() : nullptr;
    }

    // A null parent returns null without a word, which is what keeps a missing "BuddyShop" to one
    // warning instead of one for each part below it. The path may span several levels, and the
    // warning then gives the whole path, not the level that failed.
    engine::Transform* child(const engine::Transform* parent, std::string_view path) const {
        if (!parent) return nullptr;
        engine::Transform* found = parent->find(path);
        if (!found) missing(pathOf(*parent) + "/" + std::string(path));
        return found;
    }

    // The kind is only the text for the warning; the type searched for comes from the template
    // argument, so the two have to be kept in step by hand.
    template <class T>
    T* component(const engine::Transform* at, std::string_view kind) const {
        if (!at) return nullptr;
        T* found = at->sceneObject().getComponent<T>();
        if (!found) engine::Log::warning("[HomeStage] \"" + pathOf(*at) + "\" has no " + std::string(kind));
        return found;
    }

    // Logs at most one warning: either the child is missing, or it is there and lacks the
    // component.
    template <class T>
    T* component(const engine::Transform* parent, std::string_view path, std::string_view kind) const {
        return component<T>(child(parent, path), kind);
    }

    // Logs nothing itself, since a null transform comes from a lookup that has already reported
    // it.
    static engine::SceneObject* sceneObject(const engine::Transform* at) { return at ? &at->sceneObject() : nullptr; }

    // A wrapper made on the object, or none without it.
    template <class W>
    static std::unique_ptr<W> wrap(engine::Transform* at) {
        return at ? std::make_unique<W>(*at) : nullptr;
    }

    // The element with the sub-element it names.
    template <class W>
    std::unique_ptr<W> withSub(engine::Transform* at, std::string_view sub) const {
        // The sub-element is looked up first so that a missing one is logged and not attached; the
        // element itself is still returned.
        std::unique_ptr<W> element = wrap<W>(at);
        if (element && child(at, sub)) element->attachSubElement(sub);
        return element;
    }

    // The panel is built from the parent and the name, so the child lookup serves only as a test.
    // A null parent fails that test, which is why the parent can be dereferenced afterwards.
    std::unique_ptr<CharaStatusPanel> statusPanel(engine::Transform* parent, std::string_view name) const {
        return child(parent, name) ? std::make_unique<CharaStatusPanel>(*parent, name) : nullptr;
    }

    // A button without an "Icon" child is still returned, only with no icon set up.
    UIButtonEX* buttonWithIcon(const engine::Transform* parent, std::string_view path) const {
        UIButtonEX* button = component<UIButtonEX>(parent, path, "UIButtonEX");
        if (button && child(&button->sceneObject().transform(), "Icon")) button->setupIcon("Icon");
        return button;
    }

private:
    static void missing(const std::string& path) { engine::Log::warning("[HomeStage] nothing at \"" + path + "\""); }

    const engine::SceneManager& mScenes;
};

}  // namespace

// Several locals, such as fruits and home, are used again far below, so moving a block means
// keeping it after the lookup of its parent.
void HomeStage::awake() {
    const Binder b(sceneObject().manager());
    using engine::format;

    // This component sits on the hub's own object, so there is no path to look up and the warning
    // is written here.
    mNetworkRequest = sceneObject().getComponent<NetworkRequest>();
    if (!mNetworkRequest) engine::Log::warning("[HomeStage] \"" + pathOf(sceneObject().transform()) + "\" has no NetworkRequest");

    engine::Transform* buddy = b.object("BuddyShop");
    mBuddyShopArea = Binder::wrap<ObjectHolder>(b.child(buddy, "Area"));
    // The keeper stands under a root of its own, so it is still bound when "BuddyShop" is missing;
    // the fruits keeper below is found the same way.
    mBuddyKeeperEmotes = b.component<UIControllerSwitcher>(b.object("HowBase/How"), "UIControllerSwitcher");
    mLeverAnim = b.component<UIController>(buddy, "HomeTable/Lever/Lever", "UIController");
    mGlassDoorAnim = b.component<UIController>(buddy, "Gachabox/GlassDoor", "UIController");
    mCageRenderer = b.component<engine::Renderer>(buddy, "Gachabox/Cage", "renderer");
    mGachaBall = b.component<Rumbball>(buddy, "Rumbball", "Rumbball");
    mTreasureBoxAnim = b.component<UIController>(buddy, "TreasureBox", "UIController");
    mHalloweenBoxAnim = b.component<UIController>(buddy, "TreasureBox_HW", "UIController");
    mItemParticle = Binder::sceneObject(b.child(buddy, "ParticleForItem"));

    engine::Transform* fruits = b.object("FruitsShop");
    mFruitsShopArea = Binder::wrap<ObjectHolder>(b.child(fruits, "Area"));
    mFruitsKeeperEmotes = b.component<UIControllerSwitcher>(b.object("EteBase/Ete"), "UIControllerSwitcher");
    mFruitTree1 = Binder::wrap<HomeFruitTree>(b.child(fruits, "EteTree01"));
    mFruitTree2 = Binder::wrap<HomeFruitTree>(b.child(fruits, "EteTree02"));
    mHighScoreLabel = b.component<engine::TextMesh>(fruits, "HighScore", "TextMesh");
    mHighScoreNum = b.component<engine::TextMesh>(fruits, "HighScoreNum", "TextMesh");

    mBuddyCircleArea = Binder::wrap<ObjectHolder>(b.object("BuddyCircle/Area"));
    mAreaToIsle = Binder::wrap<ObjectHolder>(b.object("Field/AreaToIsle"));
    mIsleBarricade = Binder::wrap<ObjectHolder>(b.object("Field/IsleBarricade"));

    engine::Transform* athletic = b.object("Athletic");
    mAthleticBarricade = Binder::sceneObject(b.child(athletic, "Barricade"));
    // The position in this list is the index into mAthleticParts. The empty name holds index 5
    // open, so that "WatersidePark" stays at 6; removing it would shift that part down by one.
    static constexpr std::array<std::string_view, 7> cAthleticNames{"SmallGround", "BigGround", "Stairs", "CraneLift",
                                                                    "Slider",      "",          "WatersidePark"};
    for (std::size_t i = 0; i < cAthleticNames.size(); ++i) {
        // An empty name is skipped without a lookup, so index 5 is not written and causes no
        // warning.
        if (!cAthleticNames[i].empty()) mAthleticParts[i] = Binder::sceneObject(b.child(athletic, cAthleticNames[i]));
    }

    mWorld = b.component<World>(b.object("_World"), "World");
    mUiWindow = b.component<UIManagerWindow>(b.object("UIRootWindow"), "UIManagerWindow");
    mUiCH = b.component<UIManagerCH>(b.object("UIRootCH"), "UIManagerCH");
    // Needs mWorld from just above; without a world there is no save data, and the tutorial check
    // at the end is skipped.
    mSequenceData = mWorld ? mWorld->getSequenceData() : nullptr;

    // The parent of most panels bound below; if it is missing, they all stay null behind a single
    // warning.
    engine::Transform* home = b.object("UIRootHome");
    mHomeUIRoot = Binder::sceneObject(home);
    mDustsPanel = Binder::wrap<UIControllerElement>(b.child(home, "Dusts"));
    mShareTitle = Binder::wrap<UIElement>(b.child(home, "SharePipTitle"));
    engine::Transform* gacha = b.child(home, "Gachaget");
    mGachaResultPanel = Binder::wrap<UIControllerElement>(gacha);
    mGachaResultName = b.withSub<UIElement>(b.child(gacha, "Name"), "NameBG");
    mGachaResultParams = b.statusPanel(gacha, "Params");
    // EffectInstance is made from a scene object, not a transform, so wrap cannot build it and the
    // null test is written out.
    if (engine::SceneObject* effect = Binder::sceneObject(b.object("EffectForGacha"))) {
        mGachaEffect = std::make_unique<EffectInstance>(*effect);
    }
    if (engine::SceneObject* particle = Binder::sceneObject(b.object("ParticleForGacha"))) {
        mGachaParticle = std::make_unique<EffectInstance>(*particle);
    }
    mGachaResultRing = b.component<UIController>(gacha, "EffectRing00", "UIController");
    mGachaResultYougot = Binder::sceneObject(b.child(gacha, "Yougot"));
    mGachaResultIsNew = Binder::wrap<UITextElement>(b.child(gacha, "IsNew"));
    mGachaResultShareButton = b.component<UIButtonEX>(gacha, "ShareButton", "UIButtonEX");

    engine::Transform* itemGet = b.child(home, "Itemget");
    // The form without a path: it takes the component on "Itemget" itself, not on a child.
    mItemGetPanel = b.component<UIController>(itemGet, "UIController");
    mItemGetRing = b.component<UIController>(itemGet, "EffectRing00", "UIController");
    mItemGetName = b.withSub<UIElement>(b.child(itemGet, "Name"), "NameBG");
    mItemGetIcon = Binder::wrap<UIControllerElement>(b.child(itemGet, "ItemSprite"));

    engine::Transform* message = b.child(home, "HomeMessage");
    mHomeMessage = Binder::wrap<UIElement>(message);
    // The array's size sets how many buttons are looked up, so a larger array expects more objects
    // in the scene. The name has a fixed 0 before the number: index 1 gives "Select01".
    for (std::size_t i = 0; i < mHomeAskButtons.size(); ++i) {
        mHomeAskButtons[i] = b.component<UIButtonEX>(message, format("Select0{0}", int(i)), "UIButtonEX");
    }

    engine::Transform* partyWindow = b.child(home, "PartySelect");
    mPartySelectWindow = Binder::wrap<UIControllerElement>(partyWindow);
    engine::Transform* party = b.child(partyWindow, "Party");
    engine::Transform* charaBG = b.child(partyWindow, "CharaBG");
    // The frame holds the character, but the decoration button is a child of "Party" beside the
    // frames, so it is bound even if its frame is missing.
    for (std::size_t j = 0; j < std::size_t(cPartySlots); ++j) {
        engine::Transform* frame = b.child(party, format("Member0{0}", int(j)));
        mPartyMemberFrames[j] = b.withSub<UIElement>(frame, "Chara");
        mPartyMemberButtons[j] = b.component<UIButtonEX>(frame, "Chara", "UIButtonEX");
        // This format pads to two digits, so 3 becomes "Decor03" and 12 becomes "Decor12".
        mPartyDecorButtons[j] = b.buttonWithIcon(party, format("Decor{0:00}", int(j)));
    }
    mPartyHoldIcon = Binder::wrap<UIElement>(b.child(partyWindow, "PartyHold"));
    mPowerDrinkButton = b.component<UIButtonEX>(partyWindow, "PowerDrink", "UIButtonEX");
    mSkillDrinkButton = b.component<UIButtonEX>(partyWindow, "SkillDrink", "UIButtonEX");
    mSkillDownDrinkButton = b.component<UIButtonEX>(partyWindow, "SkillDownDrink", "UIButtonEX");
    for (std::size_t i = 0; i < mCollectionCards.size(); ++i) {
        mCollectionCards[i] = Binder::wrap<CharaCard>(b.child(charaBG, format("Chara0{0}", int(i))));
    }
    engine::Transform* info = b.child(partyWindow, "Info");
    mPartyInfo = Binder::wrap<UIControllerElement>(info);
    mPartyInfoName = b.withSub<UIControllerElement>(b.child(info, "Name"), "NameBG");
    mPartyInfoStatus = b.statusPanel(info, "Params");
    mPartyInfoSkillText = b.component<engine::TextLabel>(info, "SkillEX/SubText", "TextLabel");
    engine::Transform* decorList = b.child(partyWindow, "DecorList");
    mDecorList = Binder::wrap<ObjectHolder>(decorList);
    for (std::size_t i = 0; i < mDecorListButtons.size(); ++i) {
        // The list's buttons lie one level deeper, under "Mask", with the same two-digit names as
        // the party's decoration buttons.
        mDecorListButtons[i] = b.buttonWithIcon(decorList, format("Mask/Decor{0:00}", int(i)));
    }
    mDecorListInfo = Binder::wrap<UIElement>(b.child(decorList, "InfoEX"));
    mPartyOKButton = b.component<UIButtonEX>(partyWindow, "OKButton", "UIButtonEX");
    mPartyTryButton = b.component<UIButtonEX>(partyWindow, "TryButton", "UIButtonEX");

    engine::Transform* bingoBoard = b.child(home, "BingoBoard");
    mBingoBoard = Binder::wrap<UIElement>(bingoBoard);
    for (std::size_t i = 0; i < mBingoPanels.size(); ++i) {
        mBingoPanels[i] = Binder::wrap<UIControllerElement>(b.child(bingoBoard, format("Panel{0:00}", int(i))));
    }
    // A second set of panels, on the table in the shop itself; it hangs from the fruits transform
    // found earlier, not from the UI root.
    engine::Transform* bingoTable = b.child(fruits, "HomeTable/BingoBoard");
    for (std::size_t i = 0; i < mBingoTablePanels.size(); ++i) {
        mBingoTablePanels[i] = Binder::sceneObject(b.child(bingoTable, format("Panel{0:00}", int(i))));
    }

    engine::Transform* buttonBar = b.child(home, "ShopButtons");
    mShopButtonBase = b.component<UIVisibleController>(buttonBar, "UIVisibleController");
    for (std::size_t i = 0; i < mShopButtons.size(); ++i) {
        mShopButtons[i] = b.component<UIButtonEX>(buttonBar, format("ShopButton0{0}", int(i)), "UIButtonEX");
    }
    // Only the first shop button carries the video mark, so the mark is searched for below that
    // button and skipped if the button is missing.
    if (UIButtonEX* first = mShopButtons[0].get()) {
        mVideoMark = Binder::wrap<ObjectHolder>(b.child(&first->sceneObject().transform(), "Video"));
    }

    // Looked up apart from "BuddyCircle/Area" above, so if the whole circle is missing, both
    // lookups log a warning.
    engine::Transform* circle = b.object("BuddyCircle");
    for (std::size_t i = 0; i < mCircleSpots.size(); ++i) {
        mCircleSpots[i] = Binder::sceneObject(b.child(circle, "Chara0" + std::to_string(i)));
    }

    mFriendButton = b.component<UIButtonEX>(home, "FriendButton", "UIButtonEX");
    engine::Transform* friendCode = b.child(home, "FriendCode");
    mFriendCodeWindow = Binder::wrap<UIElement>(friendCode);
    mFriendCodeBG = Binder::sceneObject(b.child(home, "FriendCodeBG"));
    mFriendCancelButton = b.component<UIButtonEX>(friendCode, "CancelButton", "UIButtonEX");
    mFriendShareButton = b.component<UIButtonEX>(friendCode, "ShareButton", "UIButtonEX");
    mYourCodeField = b.component<engine::InputField>(friendCode, "YourCode", "InputField");
    mOtherCodeField = b.component<engine::InputField>(friendCode, "OtherCode", "InputField");
    if (mOtherCodeField) {
        // The listener captures this hub, so the hub must still exist whenever the field reports
        // an edit. It is added at each run of awake, so a second run would make one edit call
        // InputOtherCode twice.
        mOtherCodeField->addEndEditListener([this](const std::string& code) { InputOtherCode(code); });
    }
    for (std::size_t i = 0; i < mUniFlags.size(); ++i) {
        mUniFlags[i] = Binder::wrap<ObjectHolder>(b.child(friendCode, format("Unicorn/UniFlag{0:00}", int(i))));
    }
    mUniRemainText = b.component<engine::TextLabel>(friendCode, "Unicorn/Remain", "TextLabel");

    mNewsButton = b.component<UIButtonEX>(home, "NewsButton", "UIButtonEX");
    mScoreBoardButton = b.component<UIButtonEX>(home, "ScoreBoardButton", "UIButtonEX");

    // The notice is a root of its own beside "UIRootHome". Its news buttons lie under "Headline",
    // while the articles and the cancel button are direct children of the root.
    engine::Transform* notice = b.object("UIRootNotice");
    mNoticeRoot = Binder::sceneObject(notice);
    engine::Transform* headline = b.child(notice, "Headline");
    mNoticeHeadline = Binder::sceneObject(headline);
    mNewsButtons[0] = b.component<UIButtonEX>(headline, "News00", "UIButtonEX");
    mNewsButtons[1] = b.component<UIButtonEX>(headline, "News01", "UIButtonEX");
    mNoticeArticles[0] = Binder::sceneObject(b.child(notice, "Article00"));
    mNoticeArticles[1] = Binder::sceneObject(b.child(notice, "Article01"));
    mNoticeCancelButton = b.component<UIButtonEX>(notice, "CancelButton", "UIButtonEX");

    // The one part a hub may lack: the season event comes and goes.
    mSeasonEvent = GameUtility::findComponentIfAny<SeasonEvent>(sceneObject().manager(), "UIRootChristmas");

    // Before the home tutorial the ball drops in from above.
    if (mSequenceData && !mSequenceData->isProgress(cHomeTutorialSeen)) {
        // The ball is looked up only when it has to be moved, so a missing "Pip" goes unreported
        // once the hint has been seen.
        if (engine::Transform* pip = b.object("Pip")) pip->setPosition(mPipDropPos);
    }
}

}  // namespace tw
