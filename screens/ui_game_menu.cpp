#include "screens/ui_game_menu.h"

#include "core/game_utility_scene.h"
#include "core/touch_input.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/wait.h"
#include "screens/ui_messages.h"
#include "ui/ui_button_ex.h"

namespace tw {

void UIGameMenu::awake() {
    for (int i = 0; i < cItemMax; ++i) {
        mItems[std::size_t(i)] = GameUtility::findChildComponent<UIButtonEX>(transform(), engine::format("Menu0{0}", i));
    }
    mCancelButton = GameUtility::findChildComponent<UIButtonEX>(transform(), "Cancel");
    if (!mCancelButton || !mItems[0]) engine::Log::error("[UIGameMenu] The panel lacks its \"Cancel\" or \"Menu00\" button");
}

void UIGameMenu::start() {
    for (auto& item : mItems) {
        if (UIButtonEX* button = item.get()) button->setActive(false);
    }
    if (UIButtonEX* cancel = mCancelButton.get()) cancel->setActive(false);
}

void UIGameMenu::openMenu(std::span<const std::int32_t> ids) {
    mAnswerNum = -1;
    mIsActive = false;
    mItemNum = int(std::min<std::size_t>(ids.size(), cItemMax));
    for (int i = 0; i < mItemNum; ++i) {
        if (UIButtonEX* button = mItems[std::size_t(i)].get()) {
            button->setSubText(UIMessages::getMessage(ids[std::size_t(i)]));
            button->setInteractable(false);
        }
    }
    mTargetHeight = float(mItemNum - 1) * cItemHeight + cBaseHeight;
    ++mOpening;
    [[maybe_unused]] engine::SequenceHandle appear = startSequence(appearMenuItems(), "appearMenuItems");
    [[maybe_unused]] engine::SequenceHandle enable = startSequence(enableMenuItems(), "enableMenuItems");
}

engine::Sequence UIGameMenu::appearMenuItems() {
    const std::uint64_t opening = mOpening;
    co_await engine::wait::frame();
    for (int i = 0; i < mItemNum && opening == mOpening; ++i) {
        if (UIButtonEX* button = mItems[std::size_t(i)].get()) {
            button->setActive(true);
            button->setPosY(top() - cItemHeight * float(i));
        }
        co_await engine::wait::seconds(cItemInterval);
    }
    if (opening != mOpening) co_return;
    if (UIButtonEX* cancel = mCancelButton.get()) {
        cancel->setActive(true);
        cancel->setPosY(top() - float(mItemNum - 1) * cItemHeight - cCancelOffset);
    }
}

engine::Sequence UIGameMenu::enableMenuItems() {
    const std::uint64_t opening = mOpening;
    co_await engine::wait::seconds(float(mItemNum) * cItemInterval + cEnableDelay);
    if (opening != mOpening) co_return;
    for (int i = 0; i < mItemNum; ++i) {
        if (UIButtonEX* button = mItems[std::size_t(i)].get()) button->setInteractable(true);
    }
    mIsActive = true;
}

void UIGameMenu::blinkMenuItems() {
    for (auto& item : mItems) {
        if (UIButtonEX* button = item.get()) button->setActive(false);
    }
}

void UIGameMenu::changeMenuMessage(int index, std::string_view text) {
    if (index < 0 || index >= cItemMax) return;
    if (UIButtonEX* button = mItems[std::size_t(index)].get()) button->setSubText(text);
}

void UIGameMenu::closeMenu(bool /*hideWindow*/) {
    mIsActive = false;
    ++mOpening;
    if (UIButtonEX* cancel = mCancelButton.get()) cancel->setActive(false);
    blinkMenuItems();
    disableBell();
}

void UIGameMenu::setBell(int /*itemIndex*/, int /*count*/) { mBellShown = true; }

void UIGameMenu::disableBell() { mBellShown = false; }

void UIGameMenu::update() {
    if (!mIsActive) return;
    for (int i = 0; i < mItemNum; ++i) {
        if (const UIButtonEX* button = mItems[std::size_t(i)].get(); button && button->isPressed()) mAnswerNum = i;
    }
    if ((mCancelButton && mCancelButton->isPressed()) || TouchInput::IsBackKey()) mAnswerNum = cCancelAnswer;
}

}  // namespace tw
