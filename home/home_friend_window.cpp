/*
 * Runs the friend code window from opening to the rewards handed out after it closes.
 * seq_FriendCodeWindow fills in placeholder texts, starts seq_RefreshFriendCode beside itself and
 * goes on polling the buttons while the server is asked. The two sequences meet only in shared
 * members: the code, its issued flag and the count that decides the rewards.
 */
#include "home/home_stage.h"

#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/wait.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text_label.h"
#include "home/friend_rewards.h"
#include "home/home_utility.h"
#include "screens/object_holder.h"
#include "screens/ui_element.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"

#include <string>

namespace tw {

namespace {

constexpr int cAskingText = 15004;
constexpr int cOtherCodeText = 15005;
constexpr int cRemainText = 15008;
constexpr int cShareText = 15013;


}  // namespace

// Nothing here waits for the started sequence; the code is moved into it, so it does not depend on
// the caller's string.
void HomeStage::InputOtherCode(std::string code) {
    (void)startSequence(seq_EnterOtherCode(std::move(code)), "seq_EnterOtherCode");
}

engine::Sequence HomeStage::seq_RefreshFriendCode() {
    // The old code, remaining count and flags go first, so nothing stale shows while the new
    // answer is on its way.
    mFriendCode.clear();
    if (mUniRemainText) mUniRemainText->setText("");
    for (const std::unique_ptr<ObjectHolder>& flag : mUniFlags) {
        if (flag) flag->setVisible(false);
    }
    co_await seq_IssueFriendCode(getUserID());
    // After a failed request this is the failure text, and the count below is 0.
    if (mYourCodeField) mYourCodeField->setText(mFriendCode);
    const int remain = FriendRewards::remain(mFriendCount);
    if (mUniRemainText) mUniRemainText->setText(UIMessages::getTextWith(cRemainText, std::to_string(remain)));
    // Must not exceed the size of mUniFlags, which the loop indexes directly.
    const int flags = FriendRewards::flagsShown(mFriendCount);
    for (int i = 0; i < flags; ++i) {
        if (mUniFlags[std::size_t(i)]) mUniFlags[std::size_t(i)]->setVisible(true);
    }
    engine::Log::info("[HomeStage] friend code " + mFriendCode + ", " + std::to_string(flags) + " flags");
}

engine::Sequence HomeStage::seq_FriendCodeWindow() {
    if (mFriendButton) mFriendButton->setActive(false);
    if (mFriendCodeWindow) mFriendCodeWindow->setVisible(true);
    if (mFriendCodeBG) mFriendCodeBG->setActive(true);
    if (mFriendShareButton) mFriendShareButton->setActive(false);
    if (mYourCodeField) mYourCodeField->setText(UIMessages::getText(cAskingText));
    if (mOtherCodeField) mOtherCodeField->setText(UIMessages::getText(cOtherCodeText));
    engine::Log::info("[HomeStage] friend code window open");
    (void)startSequence(seq_RefreshFriendCode(), "seq_RefreshFriendCode");

    while (!HomeUtility::isPressed(mFriendCancelButton) && !TouchInput::IsBackKey()) {
        // The share button appears only once a code is there to share; the isActive test makes
        // this happen once.
        if (mFriendCodeIssued && mFriendShareButton && !mFriendShareButton->isActive()) {
            mFriendShareButton->setActive(true);
        }
        if (HomeUtility::isPressed(mFriendShareButton)) {
            playSound(SoundEffect::Screenshot);
            // Cancel and the back key are not read until sharing is over. The press is cleared
            // afterwards so that it does not share again.
            co_await seq_Share(UIMessages::getTextWith(cShareText, mFriendCode), true);
            mFriendShareButton->disablePress();
        }
        co_await engine::wait::frame();
    }
    playSound(SoundEffect::Cancel);
    if (mFriendCodeWindow) mFriendCodeWindow->setVisible(false);
    if (mFriendCodeBG) mFriendCodeBG->setActive(false);
    engine::Log::info("[HomeStage] friend code window closed");

    for (const FriendRewards::Reward& reward : FriendRewards::cRewards) {
        // Read when each reward is weighed: a late answer may still raise it.
        if (!FriendRewards::earns(mFriendCount, reward)) continue;
        // Members already owned are passed over, so opening the window again does not grant them
        // twice.
        if (mSequenceData && mSequenceData->isOwned(reward.member)) continue;
        co_await seq_GainMember(reward.member);
    }
    // Camera and button come back only after the last reward has been shown.
    backToCircleCamera();
    if (mFriendButton) mFriendButton->setActive(true);
}

}  // namespace tw
