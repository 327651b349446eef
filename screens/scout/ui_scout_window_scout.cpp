/*
 * Runs the shop window from opening to leaving as one long sequence. seq_Scout sets up the list,
 * waits for unfinished purchases to be restored, may jump to an item chosen by mode, and then
 * loops frame by frame. While mDetailsShown is set the loop serves the details panel and buying;
 * otherwise it scrolls the list and watches tabs, items and leaving. The helpers share mScroll,
 * mScrollVelocity, mSelectedItem and mDetailsShown with it. seq_Buy passes the selected record to
 * the currency or the store sequence and returns to the list.
 */
#include "screens/scout/ui_scout_window.h"

#include "ball/rumblet.h"
#include "ball/rumblet_manager.h"
#include "core/game_utility.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/rounding.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/sequence/wait.h"
#include "engine/ui/text_label.h"
#include "home/home_stage.h"
#include "screens/chara_status_panel.h"
#include "screens/object_holder.h"
#include "screens/scout/item_scroll.h"
#include "screens/scout/purchaser.h"
#include "screens/ui_chara_select.h"
#include "screens/ui_controller_element.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_manager_2d.h"

#include <cmath>
#include <string>

namespace tw {
namespace {

constexpr std::int32_t cModeFirstScout = 100;  // tab 0, item 0
constexpr std::int32_t cModeEventItem = 110;   // tab 4, item 10
constexpr int cOpenController = 0;
constexpr int cCloseController = 1;
constexpr float cPageRevealWait = 0.25f;  // seconds
constexpr float cRefusedBuyWait = 0.1f;
constexpr float cCloseWait = 0.2f;
constexpr float cStartScroll = 384.0f;  // the list slides in from here
constexpr float cStartVelocity = -14.0f;
constexpr float cIntroSeconds = 0.5f;
constexpr float cIntroDamping = 0.94f;
constexpr float cFriction = 0.9f;
constexpr float cStopSpeed = 5.0f;  // units a frame
constexpr int cTabWithoutButton = 4;  // the event tab opens only by mode
constexpr int cSkillDescriptionOffset = 1000;

void playSE(World* world, SoundEffect se) {
    if (world) world->playSE(se);
}

// Lifted this frame beyond `distance` units above or below the centre.
bool releasedBeyond(const TouchInput* input, float distance) {
    // Without an input nothing counts as released, so a true result also tells the caller that
    // input is not null.
    if (!input || !input->isReleased()) return false;
    // The sign is dropped, so above and below count alike, and a lift at exactly the distance does
    // not count.
    return std::fabs(input->getCenteredBased(input->getPressPositionBased()).y) > distance;
}

}  // namespace

// Mode 100 opens with the details of tab 0, item 0, and mode 110 with those of tab 4, item 10.
// Every other value starts in the list.
engine::Sequence UIScoutWindow::seq_Scout(World* worldPtr, HomeStage* homePtr, std::int32_t mode) {
    const engine::Ref<World> world(worldPtr);
    const engine::Ref<HomeStage> home(homePtr);
    playSE(world.get(), SoundEffect::NextMenu);
    // Whole seconds, low 32 bits: the seed keeps changing past 2038.
    engine::Random::seed(engine::wrappingToInt(GameUtility::getNowSeconds()));
    windowElement->setActive(true);
    windowElement->play(cOpenController, false);
    if (world && world->isThinScreen()) windowElement->setScale(cThinScreenScale);
    refreshItems(world.get());
    hideEventItemAmount(world.get());
    engine::Log::info("[UIScoutWindow] opened (mode " + std::to_string(mode) + ")");
    // Purchases a stopped run left ungranted; the answer comes while the page slides in.
    auto unfinished = std::make_shared<std::optional<std::vector<engine::StorePurchase>>>();
    // The callback holds its own share of the list, so a late answer has a valid place to go even
    // after the wait has given up.
    engine::StoreClient::restore([unfinished](const std::vector<engine::StorePurchase>& list) {
        if (!*unfinished) *unfinished = list;
    });
    selectTab(0);
    // selectTab has just shown the page; it is hidden again until the wait is over, while the
    // colours and currentTab already stand.
    if (engine::SceneObject* page = tabPages[0].get()) page->setActive(false);
    co_await engine::wait::seconds(cPageRevealWait);

    if (engine::SceneObject* page = tabPages[0].get()) {
        page->setActive(true);
        // Found by name, so renaming the label in the scene would leave it visible to VIP players.
        engine::Transform* ads = page->transform().find("AdsLabel");
        const SequenceData* data = world ? world->getSequenceData() : nullptr;
        if (ads && data && data->isVIP()) ads->sceneObject().setActive(false);
    }
    const Rumblet* ball = world ? world->getRumblet() : nullptr;
    // Without a ball the reference is empty. The helpers accept a null input, and the buttons and
    // the back key still work.
    mInput = engine::Ref<TouchInput>(ball ? ball->getInput() : nullptr);
    mSelectedItem = -1;
    // Every tab starts at the lowest scroll position the first time it is opened.
    mSavedScroll.fill(ItemScroll::lowest());
    mScroll = cStartScroll;
    mScrollVelocity = cStartVelocity;
    mIntroTime = cIntroSeconds;
    mDetailsShown = false;
    // Awaited before the loop, so earlier purchases are granted before anything new can be bought.
    // With a silent store this takes until the answer limit.
    co_await seq_RestorePurchases(unfinished.get(), world.get(), home.get());
    if (mode == cModeFirstScout || mode == cModeEventItem) {
        const int tab = mode == cModeEventItem ? 4 : 0;
        const int item = mode == cModeEventItem ? 10 : 0;
        // A mode whose item has no button or no record falls back to browsing tab 0.
        if (!itemButton(tab, item) || !purchaser || !purchaser->findShopData(tab, item)) {
            engine::Log::warning(engine::format("[UIScoutWindow] mode {0}: no item ({1}, {2}); browsing", mode, tab, item));
        } else {
            selectTab(tab);
            mSelectedItem = item;
            // If the selection fails, the loop begins in the list and not in an empty panel.
            mDetailsShown = selectItem(tab, item, world.get(), home.get());
        }
    }

    // Every path through the loop has to wait somewhere before the next pass; a path without a
    // wait would never give the frame back.
    for (;;) {
        TouchInput* input = mInput.get();
        if (mDetailsShown) {
            holdCharaInfo(world.get());
            if (UIButtonEX* buy = buyButton.get(); buy && buy->isPressed()) {
                // Uses up the press, so the next pass does not take it for a second buy.
                buy->disablePress();
                if (isItemLocked(currentTab, mSelectedItem)) {
                    playSE(world.get(), SoundEffect::Beep);
                    engine::Log::info(engine::format("[UIScoutWindow] buy refused: item ({0}, {1}) is not available",
                                                     currentTab, mSelectedItem));
                    co_await engine::wait::seconds(cRefusedBuyWait);
                } else {
                    playSE(world.get(), SoundEffect::Select);
                    co_await engine::wait::frame();
                    co_await seq_Buy(world.get(), home.get());
                }
                continue;
            }
            // The details branch ends in continue, so the list neither scrolls nor reacts to taps
            // while the panel is open.
            if (wantsToCloseDetails(input)) {
                if (UIButtonEX* cancel = detailsCancelButton.get()) cancel->disablePress();
                playSE(world.get(), SoundEffect::Cancel);
                hideGainCharacter();
                if (specialOffer) specialOffer->setActive(false);
                mDetailsShown = false;
                engine::Log::info("[UIScoutWindow] details closed");
            }
            hideEventItemAmount(world.get());
            co_await engine::wait::frame();
            continue;
        }

        if (charaInfo) charaInfo->setActive(false);
        // Sets this frame's velocity, so it has to come before the scroll position is moved by it.
        const bool settles = browseTouch(input);
        // The list of the tab shown as the frame began: a tab change lays its
        // new list out from the next frame.
        const std::vector<engine::Ref<UIButtonEX>>& items = itemLists[std::size_t(currentTab)];
        const int count = int(items.size());
        // The limits depend on the number of items, so a position is always clamped against the
        // list being shown.
        mScroll = ItemScroll::clamp(mScroll + mScrollVelocity, count);
        if (settles) {
            engine::Log::info(engine::format("[UIScoutWindow] list rests at {0}", engine::roundHalfEvenToInt(mScroll)));
        }
        if (engine::SceneObject* arrow = arrowLeft.get()) arrow->setActive(ItemScroll::showLeftArrow(mScroll, count));
        if (engine::SceneObject* arrow = arrowRight.get()) arrow->setActive(ItemScroll::showRightArrow(mScroll, count));
        browseTabs(world.get());
        if (wantsToLeave(input)) {
            playSE(world.get(), SoundEffect::Cancel);
            windowElement->play(cCloseController, false);
            // Gives the closing animation its time; the window is switched off only afterwards, as
            // doing it at once would cut the animation short.
            co_await engine::wait::seconds(cCloseWait);
            windowElement->reset(cCloseController);
            engine::Log::info("[UIScoutWindow] left");
            windowElement->setActive(false);
            co_return;
        }
        browseItems(items, input, world.get(), home.get());
        co_await engine::wait::frame();
    }
}

// Chooses the velocity by priority: the opening slide, then a finger on the screen, then stopping,
// then friction. Returns true only in the frame in which a moving list comes to rest, so the rest
// is logged once.
bool UIScoutWindow::browseTouch(const TouchInput* input) {
    if (mIntroTime > 0.0f) {
        // Touches are ignored for the first half second while the starting speed fades: -14
        // becomes -13.16 in the first frame and about -12.37 in the second.
        mIntroTime -= engine::Time::deltaTime();
        mScrollVelocity *= cIntroDamping;
    } else if (input && input->isPressing()) {
        // The sign is turned because buttons are placed at their offset minus mScroll. A drag of 8
        // to the right gives -8, mScroll falls by 8 and the buttons move 8 to the right with the
        // finger.
        mScrollVelocity = -input->getDeltaPositionBased().x;
    } else if (std::fabs(mScrollVelocity) < cStopSpeed) {
        // Friction alone would never reach 0, so speeds below 5 are cut: 5.5 slows to 4.95 and
        // becomes 0 a frame later. A list already at rest returns false.
        const bool moving = mScrollVelocity != 0.0f;
        mScrollVelocity = 0.0f;
        return moving;
    } else {
        mScrollVelocity *= cFriction;
    }
    return false;
}

void UIScoutWindow::browseTabs(World* world) {
    for (int t = 0; t < TabCount; ++t) {
        UIButtonEX* tab = tabButtons[std::size_t(t)].get();
        if (!tab || !tab->isPressed() || t == currentTab) continue;
        // The event tab answers a press with a beep, and the press is used up so that it does not
        // beep again every frame.
        if (t == cTabWithoutButton) {
            tab->disablePress();
            playSE(world, SoundEffect::Beep);
            continue;
        }
        playSE(world, SoundEffect::NextMenu);
        // Has to come before selectTab, which changes currentTab; afterwards the position would be
        // stored under the new tab.
        mSavedScroll[std::size_t(currentTab)] = mScroll;
        selectTab(t);
        mScroll = mSavedScroll[std::size_t(t)];
    }
}

// Tells only that the player wants out; the closing itself is left to seq_Scout.
bool UIScoutWindow::wantsToLeave(const TouchInput* input) const {
    const UIButtonEX* close = closeButton.get();
    if ((close && close->isPressed()) || TouchInput::IsBackKey()) return true;
    // A flick is a scrolling gesture and must not close the shop. Reading input here relies on
    // releasedBeyond being true only for a non-null input.
    return releasedBeyond(input, CloseTapDistance) && !input->isFlicked();
}

// Unlike wantsToLeave, this lets a flick count as well, since there is no list to scroll under the
// panel.
bool UIScoutWindow::wantsToCloseDetails(const TouchInput* input) const {
    const UIButtonEX* cancel = detailsCancelButton.get();
    if ((cancel && cancel->isPressed()) || TouchInput::IsBackKey()) return true;
    return releasedBeyond(input, DetailsCloseTapDistance);
}

// Places the buttons and reads their touches in one pass, so it has to run every frame for the
// list to follow mScroll.
void UIScoutWindow::browseItems(const std::vector<engine::Ref<UIButtonEX>>& items, const TouchInput* input,
                                World* world, HomeStage* homeStage) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        UIButtonEX* button = items[i].get();
        if (!button) continue;
        // Even indexes go to the upper row and odd ones to the lower, each one ItemSpacing further
        // right: index 3 sits in the lower row at three spacings minus the scroll.
        button->setPos({float(i) * ItemSpacing - mScroll, i % 2 == 0 ? UpperRowY : LowerRowY});
        // A finger that flicks across a button is scrolling, not choosing.
        if (!button->isTouched() || (input && input->isFlicked())) continue;
        playSE(world, SoundEffect::Select);
        mSelectedItem = int(i);
        // An item without a record leaves the list open, though mSelectedItem already points to
        // it.
        if (selectItem(currentTab, int(i), world, homeStage)) mDetailsShown = true;
    }
}

// Shows the character only while its content button is held. The first held slot in order decides,
// and the panel is hidden once none is.
void UIScoutWindow::holdCharaInfo(World* world) {
    if (!charaInfo) return;
    for (int s = 0; s < cContentSlots; ++s) {
        const UIButtonEX* button = contentButtons[std::size_t(s)].get();
        const RumbletID chara = shownCharas[std::size_t(s)];
        // Invalid and Random name no particular character, so there is nothing to show for them.
        if (!button || !button->isPressed() || chara == RumbletID::Invalid || chara == RumbletID::Random) continue;
        // The panel is filled and the sound played once per hold, not in every frame of it.
        if (!charaInfo->isActive()) showCharaInfo(chara, world);
        return;
    }
    charaInfo->setActive(false);
}

void UIScoutWindow::showCharaInfo(RumbletID chara, World* world) {
    charaInfo->setActive(true);
    const CharaRecord& record = RumbletManager::GetData(chara);
    const std::string name = RumbletManager::GetCharaName(chara);
    if (charaName) {
        charaName->setText(name);
        if (charaName->mChild && charaName->getText()) {
            // Follows the measured width of the new name, so it has to come after setText.
            charaName->mChild->setWidth(UICharaSelect::GetNameWidth(charaName->getTextWidth()));
        }
    }
    if (statusPanel) {
        const UIManager2D* ui = world ? world->getUI2D() : nullptr;
        // An empty list stands in when there is no 2D interface; being static, it outlives the
        // call.
        static const std::vector<engine::Sprite> cNoSprites;
        statusPanel->setAngle(record.angle, ui ? ui->getAngleSprites() : cNoSprites);
        statusPanel->setPower(record.power);
        statusPanel->setSkill(record.skill, record.skillLevel);
    }
    if (engine::TextLabel* label = skillDescription.get()) {
        // The message id is the skill's number plus 1000, so skill 12 reads message 1012.
        label->setText(UIMessages::getMessage(static_cast<int>(record.skill) + cSkillDescriptionOffset));
    }
    playSE(world, SoundEffect::Pinch);
    engine::Log::info("[UIScoutWindow] character " + name + " shown");
}

engine::Sequence UIScoutWindow::seq_Buy(World* worldPtr, HomeStage* homePtr) {
    const engine::Ref<World> world(worldPtr);
    const engine::Ref<HomeStage> home(homePtr);
    const PurchaseRewardData* found = purchaser ? purchaser->getShopData(currentTab, mSelectedItem) : nullptr;
    if (found) {
        // The buying sequences run over many frames on their own copy.
        const PurchaseRewardData record = *found;
        engine::Log::info(engine::format("[UIScoutWindow] buy ({0}, {1}) handed on", record.category, record.index));
        // Every payment kind other than a store purchase is paid in currency, and only that path
        // needs the touch input.
        if (record.paymentKind != PaymentKind::Purchase) {
            co_await seq_BuyWithCurrency(record, world.get(), home.get(), mInput.get());
        } else {
            co_await seq_GrantPack(record, world.get(), home.get());
        }
    }
    // The purchase may have changed the shop flags, so locks and sold-out marks are rebuilt before
    // the list is seen again.
    refreshItems(world.get());
    if (HomeStage* stage = home.get()) stage->adjustAthletics();
    hideGainCharacter();
    // Cleared whether the purchase succeeded, was refused or found no record, so buying again
    // takes a new selection.
    mDetailsShown = false;
    hideEventItemAmount(world.get());
    co_await engine::wait::frame();
}

}  // namespace tw
