#pragma once

#include "ball/decor_id.h"
#include "ball/fruit_kind.h"
#include "ball/item_id.h"
#include "ball/rumblet_id.h"
#include "core/sound_effect.h"
#include "engine/base/color.h"
#include "engine/base/math_types.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/sequence/sequence.h"
#include "engine/ui/sprite.h"
#include "home/home_area_kind.h"
#include "stage/bingo_type.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class InputField;
class Material;
class RectTransform;
class Renderer;
class SceneObject;
class Template;
class TextLabel;
class TextMesh;
}  // namespace engine

namespace tw {

class CharaCard;
class CharaRecord;
class CharaStatusPanel;
class EffectInstance;
class GachaOpenWaits;
class HomeFruitTree;
class NetworkExchange;
class NetworkRequest;
class ObjectHolder;
class Rumbball;
class Rumblet;
class RumbletCam;
class SeasonEvent;
class SequenceData;
class TouchInput;
class UIButtonEX;
enum class DrinkKind;
class UIController;
class UIControllerElement;
class UIControllerSwitcher;
class UIElement;
class UIManager2D;
class UIManagerCH;
class UIManagerWindow;
class UIScoutWindow;
class UITextElement;
class UIVisibleController;
class World;

// The home hub's stage on "HomeGround": the shared state of every hub
// sequence. It binds the scene's objects and panels once when it wakes,
// sets their first state at start and, once a frame, walks the stardust
// counter and answers the area buttons. A field whose object the scene
// lacks stays empty, and every use of it does nothing.
class HomeStage : public engine::Component {
public:
    static constexpr int cBingoMax = 9;  // bingo panels
    static constexpr int cPartySlots = 5;

    static void describe(engine::FieldRegistrar<HomeStage>& r);

    HomeStage();
    ~HomeStage() override;

    // The news notice opens by itself once a program run; tests start over.
    static void reset() { mNoticeShownOnce = false; }

    // The stage the bingo challenge of that level (0 or more) asks to clear.
    static std::int32_t GetBingoClearedStageID(std::int32_t level);

    engine::Vector3 getPracticePos() const { return mPracticePos; }
    engine::Vector3 getCenterPos() const { return mCenterPos; }
    HomeAreaKind getCurrentArea() const { return mCurrentArea; }

    // Leaving for the next adventure (home_leaving.cpp): holds the ball and
    // asks whether to set off for `stage`; a yes starts a fresh run and
    // hands the stage manager the way in.
    void enterNextAdventure(Rumblet& ball, int stage);
    engine::Sequence seq_EnterNextAdventure(Rumblet& ball, int stage);

    // Scout window presentations (least forms: the capsule and the box log
    // what they show and end in the frame a touch begins).
    engine::Sequence seq_GachaOpen(RumbletID chara, CharaRecord* record, bool isNew, DecorID decor);
    engine::Sequence seq_GainItemFromBox(bool halloweenBox, ItemID item, DecorID decor, RumbletID chara);

    // Display operations.
    void setDustsShopLayout(bool inShop);
    void adjustAthletics();
    void adjustPatronage();
    void setGoldenBall();
    void setRedBall();
    void unsetGoldenBall();
    void setStardustVisible(bool visible);
    void setAreaVisible(bool visible);
    void showShopButtonBase();
    void hideShopButtonBase();
    void hideShopButtonBaseImmediately();
    bool isShopButtonBaseShown() const { return mShopButtonsShown; }
    bool isAreaVisible() const { return mAreaVisible; }
    bool isStardustVisible() const { return mStardustVisible; }

    // The counter step and the area buttons, run once a frame.
    void updateDusts();
    void checkShopButtons();

    void hideHomeMessage();
    void hideHomeAsk(int count);  // the first count answer buttons, 0..3

    // Starts a season check and returns at once.
    void seasonEventCheck();
    engine::Sequence seq_SeasonEventCheck();
    engine::Sequence seq_CheckVersion();
    engine::Sequence seq_PlaceCircleMembers();
    void createCircleMembers();
    engine::Sequence seq_ShowNotice(bool keepFreeze);
    void adjustFruitTrees();

    // The item's picture; none, and a warning, for a kind the list lacks.
    engine::Sprite getItemSprite(ItemID kind) const;

    // The home camera goes to the target only while seq_HomeCamera runs.
    void setCameraTarget(engine::Vector3 position, engine::Quaternion rotation) {
        mCameraTargetPos = position;
        mCameraTargetRot = rotation;
    }

    // ---- Windows, camera targets, areas and the fruits talk ----
    // The home message: typed a character every 0.03 s, markup and all.
    engine::Sequence seq_ShowHomeMessage(std::string text, int layout);
    void showHomeMessage(std::string text, int layout);
    // The first `count` answer buttons; counts outside 0..3 are clamped.
    void showHomeAsk(int count);
    // Labels and shows one button per answer, then waits for a press.
    void showHomeAsk(std::span<const std::string> answers);
    engine::Sequence seq_ShowHomeAsk(int count);
    int getLastHomeAnswer() const { return mLastHomeAnswer; }

    // Glides the camera toward the target once a frame until stopped; the
    // target may change meanwhile.
    engine::Sequence seq_HomeCamera(RumbletCam& camera);
    void backToBuddyCamera();
    void backToCircleCamera();
    // The speaker is not used: the area says whose expression changes.
    void emote(int speaker, int expression);

    // Takes the ball out of play for the area's visit; the visit puts it back.
    void enterShop(HomeAreaKind area, Rumblet& ball, int scoutPreset);
    engine::Sequence seq_EnterShop(HomeAreaKind area, Rumblet& ball, RumbletCam* camera, int scoutPreset);
    engine::Sequence seq_ScoreBoardButton();
    engine::Sequence seq_BuddyShop(int scoutPreset);
    engine::Sequence seq_FruitsShop(int mode);
    engine::Sequence seq_BuddyCircle();

    // ---- Shops, members and events (each completed in its own source) ----
    // The result panel: name, stats, new mark and share button of the record.
    void setGachaResultPanel(RumbletID chara, const CharaRecord& record);
    // Lines the refresh completed, 0..8; marks and flips newly met goals.
    int refreshBingoBoard();
    int getBingoTier() const;  // 1 below level 10, 2 to 19, 3 from 20
    // The party window's editing loop, until OK or Try.
    engine::Sequence seq_PartySelect();
    engine::Sequence seq_SelectDecoration(int slot);
    engine::Sequence seq_GainMember(RumbletID chara);
    engine::Sequence seq_FriendCodeWindow();
    engine::Sequence seq_Share(std::string text, bool withImage);
    // The other code field's end of editing.
    void InputOtherCode(std::string code);
    engine::Sequence seq_EnterOtherCode(std::string code);
    engine::Sequence seq_RegistFriendCode(std::string userId, std::string code);

    int getTreeGrowth(double plantTime) const;
    bool isBingoComplete() const;

    // ---- Buddy shop talk, draws and the fruits shop's pay ----
    // The keeper's lines and questions, each ended when the window is done.
    engine::Sequence seq_Talk(int messageId);
    engine::Sequence seq_Talk(std::vector<int> messageIds);
    engine::Sequence seq_Ask(int messageId, std::vector<int> answerIds);
    engine::Sequence seq_EmoteTalk(int messageId, int expression);
    // One draw from the machine, charged unless free, saved before the capsule.
    engine::Sequence DrawRandom(bool isFree);
    // A free draw for a video watched to its end in this run.
    engine::Sequence DrawWithMovie();
    // What a harvest of the tree planted then pays now; the same while its
    // stage holds.
    int getTreeIncome(double plantTime) const;
    // Raises each category that met its goal one class; the pay, not given.
    int collectAchievementRewards();

    // Wait conditions, polled once a frame by the hub's sequences.
    bool isTalking() const;
    bool isAsking() const;
    bool isMiniWindowOpen() const;
    bool isRequestDone() const;
    bool isTapped() const;
    bool isMemberLoaded(int slot) const;  // an empty slot counts as loaded

    // Assets the scene assigns.
    const engine::Template* mPfScoutWindow = nullptr;
    engine::Sprite mSpTitleJP;
    engine::Sprite mSpTitleEN;
    std::vector<engine::Sprite> mItemSpriteList;  // by ItemID value, 10 slots
    std::shared_ptr<engine::Material> mMtGoldenRumbball;
    std::shared_ptr<engine::Material> mMtGoldenRumbballS;
    std::shared_ptr<engine::Material> mMtRedRumbball;
    std::shared_ptr<engine::Material> mMtGoldenCage;
    std::shared_ptr<engine::Material> mMtRumbball;
    // Fruit models hung on the planted trees.
    const engine::Template* mPfTreeApple = nullptr;
    const engine::Template* mPfTreeBanana = nullptr;
    const engine::Template* mPfTreePear = nullptr;
    const engine::Template* mPfTreeBerry = nullptr;
    const engine::Template* mPfTreeCherry = nullptr;
    const engine::Template* mPfTreeStar = nullptr;

    // Services.
    engine::Ref<World> mWorld;
    engine::Ref<UIManagerWindow> mUiWindow;
    engine::Ref<UIManagerCH> mUiCH;
    engine::Ref<SequenceData> mSequenceData;
    engine::Ref<NetworkRequest> mNetworkRequest;  // the hub's only request object

    // Hub areas.
    std::unique_ptr<ObjectHolder> mBuddyShopArea;
    std::unique_ptr<ObjectHolder> mFruitsShopArea;
    std::unique_ptr<ObjectHolder> mBuddyCircleArea;
    std::unique_ptr<ObjectHolder> mAreaToIsle;
    std::unique_ptr<ObjectHolder> mIsleBarricade;
    // Shop keepers.
    engine::Ref<UIControllerSwitcher> mBuddyKeeperEmotes;
    engine::Ref<UIControllerSwitcher> mFruitsKeeperEmotes;
    // Buddy shop props.
    engine::Ref<UIController> mLeverAnim;
    engine::Ref<UIController> mGlassDoorAnim;
    engine::Ref<engine::Renderer> mCageRenderer;
    engine::Ref<Rumbball> mGachaBall;
    engine::Ref<UIController> mTreasureBoxAnim;
    engine::Ref<UIController> mHalloweenBoxAnim;
    engine::Ref<engine::SceneObject> mItemParticle;
    // Fruits shop props.
    std::unique_ptr<HomeFruitTree> mFruitTree1;
    std::unique_ptr<HomeFruitTree> mFruitTree2;
    engine::Ref<engine::TextMesh> mHighScoreLabel;
    engine::Ref<engine::TextMesh> mHighScoreNum;
    std::array<engine::Ref<engine::SceneObject>, cBingoMax> mBingoTablePanels;
    // Athletic park: "SmallGround", "BigGround", "Stairs", "CraneLift",
    // "Slider", -, "WatersidePark".
    engine::Ref<engine::SceneObject> mAthleticBarricade;  // shown until the first piece is bought
    std::array<engine::Ref<engine::SceneObject>, 7> mAthleticParts;
    // Buddy circle.
    std::array<engine::Ref<engine::SceneObject>, 4> mCircleSpots;
    std::array<engine::Ref<engine::SceneObject>, 4> mCircleMemberObjects;
    // 2D root and counters; the counter parts are bound at start.
    engine::Ref<engine::SceneObject> mHomeUIRoot;
    std::unique_ptr<UIControllerElement> mDustsPanel;
    engine::Ref<engine::RectTransform> mDustFrameR;
    engine::Ref<engine::RectTransform> mDustFrameL;
    engine::Ref<engine::TextLabel> mStardustNumText;
    engine::Ref<engine::TextLabel> mMoondustNumText;
    // Draw and item results.
    std::unique_ptr<UIElement> mShareTitle;
    std::unique_ptr<UIControllerElement> mGachaResultPanel;
    std::unique_ptr<UIElement> mGachaResultName;
    std::unique_ptr<CharaStatusPanel> mGachaResultParams;
    std::unique_ptr<EffectInstance> mGachaEffect;
    std::unique_ptr<EffectInstance> mGachaParticle;
    engine::Ref<UIController> mGachaResultRing;
    engine::Ref<engine::SceneObject> mGachaResultYougot;
    std::unique_ptr<UITextElement> mGachaResultIsNew;
    engine::Ref<UIButtonEX> mGachaResultShareButton;
    engine::Ref<UIController> mItemGetPanel;
    engine::Ref<UIController> mItemGetRing;
    std::unique_ptr<UIElement> mItemGetName;
    std::unique_ptr<UIControllerElement> mItemGetIcon;
    // Message window.
    std::unique_ptr<UIElement> mHomeMessage;
    std::array<engine::Ref<UIButtonEX>, 3> mHomeAskButtons;
    // Party window.
    std::unique_ptr<UIControllerElement> mPartySelectWindow;
    std::array<std::unique_ptr<UIElement>, cPartySlots> mPartyMemberFrames;
    std::array<engine::Ref<UIButtonEX>, cPartySlots> mPartyMemberButtons;
    std::array<engine::Ref<UIButtonEX>, cPartySlots> mPartyDecorButtons;
    std::unique_ptr<UIElement> mPartyHoldIcon;
    engine::Ref<UIButtonEX> mPowerDrinkButton;
    engine::Ref<UIButtonEX> mSkillDrinkButton;
    engine::Ref<UIButtonEX> mSkillDownDrinkButton;
    std::array<std::unique_ptr<CharaCard>, 10> mCollectionCards;
    std::unique_ptr<UIControllerElement> mPartyInfo;
    std::unique_ptr<UIControllerElement> mPartyInfoName;
    std::unique_ptr<CharaStatusPanel> mPartyInfoStatus;
    engine::Ref<engine::TextLabel> mPartyInfoSkillText;
    std::unique_ptr<ObjectHolder> mDecorList;
    std::array<engine::Ref<UIButtonEX>, 6> mDecorListButtons;
    std::unique_ptr<UIElement> mDecorListInfo;
    engine::Ref<UIButtonEX> mPartyOKButton;
    engine::Ref<UIButtonEX> mPartyTryButton;
    // Bingo.
    std::unique_ptr<UIElement> mBingoBoard;
    std::array<std::unique_ptr<UIControllerElement>, cBingoMax> mBingoPanels;
    // Area buttons.
    engine::Ref<UIVisibleController> mShopButtonBase;
    std::array<engine::Ref<UIButtonEX>, 6> mShopButtons;
    std::unique_ptr<ObjectHolder> mVideoMark;
    // Friend codes.
    engine::Ref<UIButtonEX> mFriendButton;
    std::unique_ptr<UIElement> mFriendCodeWindow;
    engine::Ref<engine::SceneObject> mFriendCodeBG;
    engine::Ref<UIButtonEX> mFriendCancelButton;
    engine::Ref<UIButtonEX> mFriendShareButton;
    engine::Ref<engine::InputField> mYourCodeField;
    engine::Ref<engine::InputField> mOtherCodeField;
    std::array<std::unique_ptr<ObjectHolder>, 7> mUniFlags;
    engine::Ref<engine::TextLabel> mUniRemainText;
    // Other buttons.
    engine::Ref<UIButtonEX> mNewsButton;
    engine::Ref<UIButtonEX> mScoreBoardButton;
    // News notice.
    engine::Ref<engine::SceneObject> mNoticeRoot;
    engine::Ref<engine::SceneObject> mNoticeHeadline;
    std::array<engine::Ref<UIButtonEX>, 2> mNewsButtons;
    std::array<engine::Ref<engine::SceneObject>, 2> mNoticeArticles;
    engine::Ref<UIButtonEX> mNoticeCancelButton;
    // Season event; none when the scene has no "UIRootChristmas".
    engine::Ref<SeasonEvent> mSeasonEvent;
    // Made from mPfScoutWindow when the buddy shop first needs it.
    engine::Ref<UIScoutWindow> mScoutWindow;

    // Live state.
    std::int32_t mLastHomeAnswer = -1;  // -1: none chosen
    std::int32_t mPartyHeldSource = -1;  // 0..9 a card, 10 + n party slot n, -1 nothing
    RumbletID mPartyHeldChara = RumbletID::Invalid;
    bool mCircleToPractice = false;
    bool mFriendCodeIssued = false;
    std::string mFriendCode;  // the player's own code, or the failure text
    bool mFriendRegistSucceeded = false;
    std::int32_t mFriendCount = 0;
    static inline bool mNoticeShownOnce = false;  // once a program run, across visits
    bool mSeasonEventChecked = false;             // once a visit
    engine::Vector3 mCameraTargetPos{0.0f};
    engine::Quaternion mCameraTargetRot{0.0f, 0.0f, 0.0f, 0.0f};
    HomeAreaKind mCurrentArea = HomeAreaKind::Invalid;  // Invalid: the player roams
    std::int32_t mLastEmote = -1;
    std::int32_t mShownStardust = 0;
    std::int32_t mLastShownStardust = -1;
    std::int32_t mLastShownMoondust = -1;
    std::int32_t mLatestVersion = 0;  // 0 until the server has told it
    bool mMovieDrawDone = false;
    bool mFruitsFirstTalk = true;

    // Fixed poses and spots, scene units; rotations from Euler degrees (x, y, z).
    const engine::Vector3 mPipDropPos{-6.3f, 21.0f, 35.0f};  // before the home tutorial is done
    const engine::Vector3 mBuddyCameraPos{-7.4f, 1.7f, -4.8f};
    const engine::Quaternion mBuddyCameraRot = engine::euler(-10.7f, -81.3f, 0.0f);
    const engine::Vector3 mFruitsCameraPos{-8.45f, 1.88f, 7.76f};
    const engine::Quaternion mFruitsCameraRot = engine::euler(-9.6f, 3.9f, 0.0f);
    const engine::Vector3 mCircleCameraPos{2.72f, 3.0f, -2.0f};
    const engine::Quaternion mCircleCameraRot = engine::euler(10.85f, 123.1f, 0.0f);
    const engine::Vector3 mShadowParkPos{9999.0f, 0.0f, 0.0f};  // the blob shadow while the ball is hidden
    const engine::Vector3 mGachaRollCameraPos{0.0f, 11.77f, -4.4f};
    const engine::Quaternion mGachaRollCameraRot = engine::euler(20.0f, -85.6f, 0.0f);
    const engine::Vector3 mGachaTrayCameraPos{-9.3f, 1.95f, -6.4f};
    const engine::Quaternion mBoxCameraRot = engine::euler(-1.9f, -101.2f, 0.0f);
    const engine::Vector3 mBoxCameraPos{-9.3f, 2.95f, -6.4f};
    const engine::Vector3 mCenterPos{0.0f, 0.5f, 0.0f};
    const engine::Vector3 mPracticePos{25.0f, -0.5f, 41.0f};
    const std::array<std::int32_t, 3> mBingoLineDust{7, 12, 20};  // stardust per line, by bingo tier 1..3

    // Colours.
    const engine::Color mPartyHighlightColor = engine::Color::fromBytes(221, 41, 0, 255);
    const engine::Color mPartyEmptyColor = engine::Color::fromBytes(0, 0, 0, 0);
    const engine::Color mBingoMarkColor = engine::Color::fromBytes(255, 85, 56, 128);
    const engine::Color mBingoTextColor = engine::Color::fromBytes(103, 82, 62, 255);
    const engine::Color mDrinkHighlightColor = engine::Color::fromBytes(58, 255, 59, 255);

    // ---- Members: bingo board, party window, drinks, friend codes ----
    std::int32_t getBingoTarget(BingoType kind) const;  // the stage id for ClearedStageID
    int countBingoLines() const;
    void setBingoPanelMark(int panel, bool achieved);
    // Marks the panel with a delayed flip when it was open; order counts the flips.
    void achieveBingoPanel(int panel, int& order);
    void updatePartyDecorIcons();
    void updateDrinkButtons();
    std::string getUserID();
    engine::Sequence seq_IssueFriendCode(std::string userId);
    engine::Sequence seq_CountFriendCode(std::string userId);
    engine::Sequence seq_RefreshFriendCode();
    std::uint32_t mBingoBadPanelsLogged = 0;  // bit p: panel p's missing goal was logged

    // ---- Events: capsule, decorations, party screen, codes ----
    bool isScreenHeld() const;  // the ball's input, any frame of a touch
    engine::Sequence seq_RegistCampaignCode(std::string campaignCode);
    bool isCodeEntryRunning() const { return mCodeEntryRunning; }

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    // The counters' frames and numbers below the panel's rectangle.
    void bindDustParts(const engine::RectTransform& panel);
    // The ball back at the centre and steerable; the game menu held shut a second.
    void stayHome(Rumblet* ball);

    // Windows, areas and the fruits talk.
    int clampAskCount(int count, std::string_view operation) const;
    void setAskButtonsActive(int count, bool active);
    engine::Sequence seq_FruitsTalk();
    void bindFruitsTalk();
    void unbindFruitsTalk();
    const engine::Template* fruitModel(FruitKind kind) const;
    UIManager2D* ui2D() const;

    // Buddy shop visit.
    struct BuddyVisit;
    engine::Sequence seq_ShopIntroduction(BuddyVisit& visit);
    engine::Sequence seq_ShopGreeting(BuddyVisit& visit);
    engine::Sequence seq_ShopRating();
    engine::Sequence seq_ShopHint();
    engine::Sequence seq_ShopMenuWait();
    engine::Sequence seq_DrawMenu();
    engine::Sequence seq_HourlyDraw();
    engine::Sequence seq_OpenScout(BuddyVisit& visit);
    engine::Sequence seq_Offline();
    void askShopMenu(int question);
    bool isOnline() const;
    // Fruits shop events.
    engine::Sequence seq_BingoCheck();
    void plantTree(int mode);
    void harvestTree(int slot);
    void openIsle();
    void payAchievements();
    void scheduleTreeReminder() const;
    void saveLogged(std::string_view what);

    bool mShopButtonsShown = false;
    bool mAreaVisible = true;
    bool mStardustVisible = true;

    // Members: bingo flips, the party window's steps, requests.
    engine::Sequence seq_FlipBingoPanel(int panel, int order);
    bool partyHasMember() const;
    void drawCollectionCards(float scroll, const TouchInput& input);
    void takeUpCard(int card, RumbletID chara);
    bool takeUpMember();
    void placeInSlot(int target, int sourceSlot);  // sourceSlot -1: from the collection
    engine::Sequence seq_PartyDrop(engine::Vector2 held, engine::Ref<TouchInput> input);
    void redrawPartySlot(int slot);
    void colourPartyFrames(const engine::Color& color, int except);
    void showLeaveButtons();
    void showPartyInfo(const CharaRecord& record, bool fromSlot);
    std::int32_t drinkCount(DrinkKind kind) const;
    UIButtonEX* drinkButton(DrinkKind kind) const;
    std::optional<DrinkKind> drinkUnder(engine::Vector2 held) const;
    void tintDrinkButtons(std::optional<engine::Vector2> held);
    bool isDrinkPressed() const;
    engine::Sequence seq_DrinkHint(engine::Ref<TouchInput> input);
    engine::Sequence seq_GiveDrink(DrinkKind kind, engine::Ref<TouchInput> input);
    engine::Sequence seq_WaitMessageTap(std::string text, engine::Ref<TouchInput> input);
    std::shared_ptr<const NetworkExchange> sendFriendRequest(
        std::string path, std::initializer_list<std::pair<const char*, std::string>> fields);

    // Events: capsule, decorations, party screen, codes.
    void playSound(SoundEffect se) const;
    engine::Sequence seq_GachaRoll(GachaOpenWaits& waits, bool& decorRequested);
    void revealCapsule(RumbletID chara, const CharaRecord& record, bool isNew, DecorID decor);
    engine::Sequence seq_GachaUpgrade(RumbletID chara, CharaRecord& record);
    void showDecorIcons(const std::vector<DecorID>& owned, int first);
    void wearDecoration(int slot, DecorID decor);
    void openPartyScreen();
    void failCodeEntry(const char* kind, int text);

    bool mCodeEntryRunning = false;
};

}  // namespace tw
