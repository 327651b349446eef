/*
 * Switches the hub's displays and answers the conditions its sequences wait on. The shop buttons,
 * areas and stardust store the wanted state before touching the bound object, so their getters
 * report what was last asked for even when that object is absent. Trees and athletic pieces follow
 * the save data, while the gacha machine and its ball take materials assigned by the scene. The
 * wait conditions give a definite answer even when a service is missing.
 */
#include "home/home_stage.h"

#include "ball/rumbball.h"
#include "ball/rumblet.h"
#include "ball/rumblet_cam.h"
#include "ball/rumblet_manager.h"
#include "core/chara_card.h"
#include "core/effect_instance.h"
#include "core/game_utility_text.h"
#include "core/home_fruit_tree.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "home/fruit_tree_state.h"
#include "online/network/network_request.h"
#include "online/season/season_event.h"
#include "screens/chara_status_panel.h"
#include "screens/object_holder.h"
#include "screens/scout/ui_scout_window.h"
#include "screens/ui_controller_element.h"
#include "screens/ui_text_element.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_controller.h"
#include "ui/ui_controller_switcher.h"
#include "screens/ui_manager_ch.h"
#include "ui/ui_manager_window.h"
#include "ui/ui_visible_controller.h"

#include <string>

namespace tw {

// Ten empty sprites, so item values 0 to 9 have a slot before the scene fills the list.
HomeStage::HomeStage() : mItemSpriteList(10) {}

// Defined here because the header only forward-declares the types its unique_ptr members own, and
// deleting them needs the full types.
HomeStage::~HomeStage() = default;

void HomeStage::showShopButtonBase() {
    mShopButtonsShown = true;
    engine::Log::info("[HomeStage] shop buttons shown");
    UIVisibleController* bar = mShopButtonBase.get();
    if (!bar) return;
    // Always replays the appearance, even over a bar already shown.
    if (bar->isNearFinish()) bar->done();
    bar->invoke();
}

void HomeStage::hideShopButtonBase() {
    mShopButtonsShown = false;
    engine::Log::info("[HomeStage] shop buttons hidden");
    if (UIVisibleController* bar = mShopButtonBase.get()) bar->finish();
}

void HomeStage::hideShopButtonBaseImmediately() {
    mShopButtonsShown = false;
    engine::Log::info("[HomeStage] shop buttons hidden at once");
    if (UIVisibleController* bar = mShopButtonBase.get()) bar->done();
}

void HomeStage::setAreaVisible(bool visible) {
    mAreaVisible = visible;
    engine::Log::info(std::string("[HomeStage] area display ") + (visible ? "shown" : "hidden"));
    // Pointers, because an initializer list would have to copy the unique_ptrs. mAreaToIsle and
    // mIsleBarricade are not part of this switch.
    for (const std::unique_ptr<ObjectHolder>* area : {&mBuddyShopArea, &mFruitsShopArea, &mBuddyCircleArea}) {
        if (*area) (*area)->setVisible(visible);
    }
}

void HomeStage::setStardustVisible(bool visible) {
    mStardustVisible = visible;
    engine::Log::info(std::string("[HomeStage] stardust display ") + (visible ? "shown" : "hidden"));
    if (mDustsPanel) mDustsPanel->setVisible(visible);
}

void HomeStage::hideHomeMessage() {
    if (mHomeMessage) mHomeMessage->setVisible(false);
}

void HomeStage::hideHomeAsk(int count) { setAskButtonsActive(clampAskCount(count, "hideHomeAsk"), false); }

void HomeStage::adjustFruitTrees() {
    if (!mSequenceData) {
        engine::Log::warning("[HomeStage] adjustFruitTrees: no save data; the trees stay as they are");
        return;
    }
    // One state, taken at one moment, feeds both trees, so they are drawn for the same time.
    const FruitTreeState::TalkState state =
        FruitTreeState::talkState(*mSequenceData, mFruitsFirstTalk, GameUtility::getNowSeconds());
    FruitTreeState::applyToTalk(state);
    if (mFruitTree1) mFruitTree1->updateTree(state.growth1, state.kind1, fruitModel(state.kind1));
    if (mFruitTree2) mFruitTree2->updateTree(state.growth2, state.kind2, fruitModel(state.kind2));
    engine::Log::info("[HomeStage] trees " + std::string(enumName(state.kind1)) + " at " +
                      std::to_string(state.growth1) + ", " + std::string(enumName(state.kind2)) + " at " +
                      std::to_string(state.growth2));
}

engine::Sprite HomeStage::getItemSprite(ItemID kind) const {
    const int value = static_cast<int>(kind);
    // Checked against the list's real size, as the scene can assign a list of another length. With
    // ten slots, 9 is the last value that has a picture.
    if (value < 0 || value >= static_cast<int>(mItemSpriteList.size())) {
        engine::Log::warning("[HomeStage] getItemSprite: no picture for item " + std::to_string(value));
        return {};
    }
    return mItemSpriteList[static_cast<std::size_t>(value)];
}

void HomeStage::adjustAthletics() {
    // Piece i's shop flag; slot 5 has no piece.
    static constexpr std::array<std::uint64_t, 7> cFlags{0x10, 0x20, 0x40, 0x80, 0x100, 0, 0x400};
    const SequenceData& data = SequenceData::GetInstance();
    // The flag of piece 0 alone lifts the barricade. With the flags of pieces 0 and 2 set, those
    // two are shown, and the barricade and pieces 1, 3, 4 and 6 are hidden.
    if (engine::SceneObject* barricade = mAthleticBarricade.get()) barricade->setActive(!data.isShopFlag(cFlags[0]));
    for (std::size_t i = 0; i < mAthleticParts.size(); ++i) {
        engine::SceneObject* piece = mAthleticParts[i].get();
        // Both arrays share the index, so a flag must stand at its piece's position.
        if (piece && cFlags[i] != 0) piece->setActive(data.isShopFlag(cFlags[i]));
    }
}

void HomeStage::adjustPatronage() {
    engine::Log::info("[HomeStage] the gacha machine takes its golden looks");
    engine::Renderer* cage = mCageRenderer.get();
    if (cage) cage->setSharedMaterial(mMtGoldenCage);
    if (UIController* door = mGlassDoorAnim.get()) {
        engine::Renderer* glass = door->sceneObject().getComponent<engine::Renderer>();
        // The glass takes whatever the cage now wears, so the cage must be set first; without a
        // cage the glass stays as it is.
        if (glass && cage) glass->setSharedMaterial(cage->sharedMaterial());
    }
    setGoldenBall();
}

void HomeStage::setGoldenBall() {
    if (Rumbball* ball = mGachaBall.get()) ball->setAsGolden(mMtGoldenRumbballS, mMtGoldenRumbball);
}

void HomeStage::setRedBall() {
    if (Rumbball* ball = mGachaBall.get()) ball->setAsGolden(mMtRedRumbball, mMtRumbball);
}

// Passes the ordinary material in both places, replacing the pair that setGoldenBall or setRedBall
// passed.
void HomeStage::unsetGoldenBall() {
    if (Rumbball* ball = mGachaBall.get()) ball->setAsGolden(mMtRumbball, mMtRumbball);
}

// False without a window, so a sequence waiting for the talk to end goes on; the two window checks
// below work alike.
bool HomeStage::isTalking() const { return mUiWindow && mUiWindow->isTalking(); }

bool HomeStage::isAsking() const { return mUiWindow && mUiWindow->isAsking(); }

bool HomeStage::isMiniWindowOpen() const { return mUiWindow && mUiWindow->isMiniActive(); }

// An unbound request has nothing to wait for.
bool HomeStage::isRequestDone() const { return !mNetworkRequest || mNetworkRequest->isDone(); }

// The touch is read through the ball's input, so without a world, a ball or its input nothing
// counts as tapped.
bool HomeStage::isTapped() const {
    const Rumblet* ball = mWorld ? mWorld->getRumblet() : nullptr;
    const TouchInput* input = ball ? ball->getInput() : nullptr;
    return input && input->isPressed();
}

// Missing save data counts as an empty slot and so as loaded. A real member with no manager to ask
// is not loaded, so a wait on it goes on.
bool HomeStage::isMemberLoaded(int slot) const {
    const RumbletID member = mSequenceData ? mSequenceData->getMemberID(slot) : RumbletID::Invalid;
    if (member == RumbletID::Invalid) return true;
    const RumbletManager* manager = mWorld ? mWorld->getRumbletManager() : nullptr;
    return manager && manager->hasRumbletObjSafe(member);
}

// The strings are the names by which the scene assigns the assets, so changing one here breaks its
// link to the scene's data. A new asset member needs an entry of its own.
void HomeStage::describe(engine::FieldRegistrar<HomeStage>& r) {
    r.field("pfScoutWindow", &HomeStage::mPfScoutWindow)
        .field("spTitleJP", &HomeStage::mSpTitleJP)
        .field("spTitleEN", &HomeStage::mSpTitleEN)
        .field("ItemSpriteList", &HomeStage::mItemSpriteList)
        .field("mtGoldenRumbball", &HomeStage::mMtGoldenRumbball)
        .field("mtGoldenRumbballS", &HomeStage::mMtGoldenRumbballS)
        .field("mtRedRumbball", &HomeStage::mMtRedRumbball)
        .field("mtGoldenCage", &HomeStage::mMtGoldenCage)
        .field("mtRumbball", &HomeStage::mMtRumbball)
        .field("pfTreeApple", &HomeStage::mPfTreeApple)
        .field("pfTreeBanana", &HomeStage::mPfTreeBanana)
        .field("pfTreePear", &HomeStage::mPfTreePear)
        .field("pfTreeBerry", &HomeStage::mPfTreeBerry)
        .field("pfTreeCherry", &HomeStage::mPfTreeCherry)
        .field("pfTreeStar", &HomeStage::mPfTreeStar);
}

}  // namespace tw
