/*
 * Runs a pop-up list of buttons whose answer is polled. openMenu fills the slots and starts three
 * sequences side by side: one places the entries, one grows the window, and one turns input on at
 * the end by setting mIsActive. From then on update turns presses into mAnswerNum, until closeMenu
 * stops everything and shrinks the window. The sequences share mItemNum and mTargetHeight, so both
 * openMenu and closeMenu stop running sequences before they change anything.
 */
#include "screens/ui_game_menu.h"

#include "core/game_utility_scene.h"
#include "core/touch_input.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/wait.h"
#include "engine/ui/rect_transform.h"
#include "screens/format_utility.h"
#include "screens/ui_messages.h"
#include "ui/easing_functions.h"
#include "ui/ui_button_ex.h"

#include <string>

namespace tw {

// Spreads the list evenly around y = -5, slot 0 on top. With 3 entries the top is 2 * 110 * 0.5 -
// 5 = 105, so the slots sit at 105, -5 and -115.
float UIGameMenu::getItemY(int count, int index) {
    const float top = float(count - 1) * cItemPitch * 0.5f - 5.0f;
    return top - cItemPitch * float(index);
}

// Measured from the last entry: with 3 entries, -115 - 120 = -235.
float UIGameMenu::getCancelY(int count) { return getItemY(count, count - 1) - cCancelOffset; }

// One entry takes the base height of 130, and each further one adds a pitch: 3 entries give 350.
float UIGameMenu::getHeightFor(int count) { return float(count - 1) * cItemPitch + cBaseHeight; }

void UIGameMenu::awake() {
    mRect = getComponent<engine::RectTransform>();
    const engine::Transform& own = transform();
    mCancelButton = GameUtility::findComponent<UIButtonEX>(own, "Cancel");
    for (int i = 0; i < cMaxItems; ++i) {
        mItems[i] = GameUtility::findComponent<UIButtonEX>(own, StringUtility::format("Menu0{0}", i));
    }
    // setBell and disableBell use mBellNum without a null check, so neither may run before awake.
    mBellNum = std::make_unique<UIElement>(own, "BellNum");
}

void UIGameMenu::start() {
    if (UIButtonEX* cancel = mCancelButton.get()) cancel->setActive(false);
    blinkMenuItems();
    disableBell();
    sceneObject().setActive(false);
}

// Checks against the seven slots, not the current list, so an index past mItemNum but below 7
// passes.
bool UIGameMenu::isSlot(int index, const char* operation) {
    if (index >= 0 && index < cMaxItems) return true;
    engine::Log::warning("[UIGameMenu] " + std::string(operation) + ": entry " + std::to_string(index) +
                         " is outside 0.." + std::to_string(cMaxItems - 1) + "; ignored");
    return false;
}

void UIGameMenu::openMenu(std::span<const std::int32_t> ids) {
    if (ids.size() > std::size_t(cMaxItems)) {
        engine::Log::warning("[UIGameMenu] a list of " + std::to_string(ids.size()) + " entries; the first " +
                             std::to_string(cMaxItems) + " are shown");
        ids = ids.first(cMaxItems);
    }
    // A list opened over one still opening or closing replaces its animation.
    stopAllSequences();
    // Clears the last list's answer, and keeps update from reading buttons until enableMenuItems
    // has finished.
    mAnswerNum = -1;
    mIsActive = false;
    mItemNum = std::int32_t(ids.size());
    std::string shown;
    for (int i = 0; i < mItemNum; ++i) {
        const std::string text = UIMessages::getMessage(ids[i]);
        shown += (i ? " | " : "") + text;
        if (UIButtonEX* item = mItems[i].get()) {
            item->setSubText(text);
            item->setInteractable(false);
        }
    }
    // Has to come before the check below, since the menu's own hidden state would also make
    // activeInHierarchy false.
    sceneObject().setActive(true);
    // Under a hidden HUD its sequences could not run.
    if (!sceneObject().activeInHierarchy()) {
        engine::Log::warning("[UIGameMenu] not opened: the HUD is hidden");
        return;
    }
    engine::Log::info("[UIGameMenu] opened: " + shown);
    (void)startSequence(appearMenuItems(), "appearMenuItems");
    (void)startSequence(openMenuWindow(), "openMenuWindow");
    (void)startSequence(enableMenuItems(), "enableMenuItems");
}

// openMenu touches only the slots of its new list. Going from seven entries to three without
// closing leaves slots 3 to 6 as they were unless this runs first.
void UIGameMenu::blinkMenuItems() {
    for (const engine::Ref<UIButtonEX>& item : mItems) {
        if (UIButtonEX* b = item.get()) b->setActive(false);
    }
}

// The height comes from mItemNum, so call it after openMenu; a bell set earlier is placed for the
// previous list and does not move when the list changes.
void UIGameMenu::setBell(int itemIndex, int count) {
    if (!isSlot(itemIndex, "setBell")) return;
    mBellNum->setActive(true);
    mBellNum->setText(StringUtility::format("{0:00}", count));
    mBellNum->setPositionY(getItemY(mItemNum, itemIndex));
}

void UIGameMenu::disableBell() { mBellNum->setActive(false); }

bool UIGameMenu::isBellShown() const { return mBellNum && mBellNum->isObjectActive(); }

void UIGameMenu::changeMenuMessage(int index, std::string_view text) {
    if (!isSlot(index, "changeMenuMessage")) return;
    if (UIButtonEX* item = mItems[index].get()) item->setSubText(text);
}

engine::Vector2 UIGameMenu::getWindowSize() const {
    const engine::RectTransform* rect = mRect.get();
    return rect ? rect->sizeDelta() : engine::Vector2(0.0f);
}

// mAnswerNum is left alone, so the caller can still read the answer after closing. Stopping the
// sequences also means that a menu closed while opening never reaches the step that enables input.
void UIGameMenu::closeMenu(bool hideWindow) {
    // Entries still coming in would show up again in a closed menu.
    stopAllSequences();
    mIsActive = false;
    if (UIButtonEX* cancel = mCancelButton.get()) cancel->setActive(false);
    for (int i = 0; i < mItemNum; ++i) {
        if (UIButtonEX* item = mItems[i].get()) {
            item->setPosY(cHiddenY);
            item->setActive(false);
        }
    }
    disableBell();
    engine::Log::info("[UIGameMenu] closed");
    if (sceneObject().activeInHierarchy()) (void)startSequence(closeMenuWindow(hideWindow), "closeMenuWindow");
}

void UIGameMenu::update() {
    if (!mIsActive) return;
    // Starting from the current answer makes a frame without a press change nothing. The loop does
    // not break, so with slots 1 and 3 both pressed the answer is 3, and with cancel as well it is
    // 99.
    std::int32_t answer = mAnswerNum;
    for (int i = 0; i < mItemNum; ++i) {
        const UIButtonEX* item = mItems[i].get();
        if (item && item->isPressed()) answer = i;
    }
    const UIButtonEX* cancel = mCancelButton.get();
    if ((cancel && cancel->isPressed()) || TouchInput::IsBackKey()) answer = cCancelAnswer;
    setAnswer(answer);
}

void UIGameMenu::setAnswer(std::int32_t answer) {
    if (answer == mAnswerNum) return;
    mAnswerNum = answer;
    engine::Log::info("[UIGameMenu] answer " + std::to_string(answer));
}

void UIGameMenu::setWindowHeight(float height) {
    if (engine::RectTransform* rect = mRect.get()) rect->setSizeDelta({cWindowWidth, height});
}

// Slots become visible one at a time, each placed by the count of the current list; cancel follows
// one interval after the last entry.
engine::Sequence UIGameMenu::appearMenuItems() {
    co_await engine::wait::frame();
    for (int i = 0; i < mItemNum; ++i) {
        if (UIButtonEX* item = mItems[i].get()) {
            item->setActive(true);
            item->setPosY(getItemY(mItemNum, i));
        }
        co_await engine::wait::seconds(cItemInterval);
    }
    if (UIButtonEX* cancel = mCancelButton.get()) {
        cancel->setActive(true);
        cancel->setPosY(getCancelY(mItemNum));
    }
}

engine::Sequence UIGameMenu::openMenuWindow() {
    // Stored in the member because closeMenuWindow later shrinks from this height.
    mTargetHeight = getHeightFor(mItemNum);
    const float startTime = engine::Time::time();
    for (float elapsed = 0.0f; elapsed < cWindowAnimSec; elapsed = engine::Time::time() - startTime) {
        setWindowHeight(EasingFunctions::easeOutCubic(0.0f, mTargetHeight, elapsed / cWindowAnimSec));
        co_await engine::wait::frame();
    }
    // The last eased frame falls short of the end.
    setWindowHeight(mTargetHeight);
}

engine::Sequence UIGameMenu::enableMenuItems() {
    // Waits for the entries plus a margin: 3 entries give 3 * 0.03 + 0.2 = 0.29 seconds, 7 give
    // 0.41. A short list therefore accepts input before the 0.4 second window animation ends.
    co_await engine::wait::seconds(float(mItemNum) * cItemInterval + cEnableDelay);
    for (int i = 0; i < mItemNum; ++i) {
        if (UIButtonEX* item = mItems[i].get()) item->setInteractable(true);
    }
    mIsActive = true;
}

// Begins at the full target height even if the menu was closed halfway through opening. Hiding
// comes last, as the sequence needs an active object to run; a new openMenu stops this sequence,
// so a late hide cannot take the new list away.
engine::Sequence UIGameMenu::closeMenuWindow(bool hideWindow) {
    const float startTime = engine::Time::time();
    for (float elapsed = 0.0f; elapsed < cWindowAnimSec; elapsed = engine::Time::time() - startTime) {
        setWindowHeight(EasingFunctions::easeOutCubic(mTargetHeight, 0.0f, elapsed / cWindowAnimSec));
        co_await engine::wait::frame();
    }
    setWindowHeight(0.0f);
    if (hideWindow) sceneObject().setActive(false);
}

}  // namespace tw
