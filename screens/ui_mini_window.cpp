#include "screens/ui_mini_window.h"

#include "core/audio_manager.h"
#include "core/touch_input.h"
#include "engine/base/log.h"
#include "screens/ui_messages.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_manager_window.h"

#include <string>

namespace tw {

void UIMiniWindow::setManager(UIManagerWindow* manager) { mManager = manager; }

bool UIMiniWindow::open() {
    if (mIsActive) {
        engine::Log::warning("[UIMiniWindow] already open");
        return false;
    }
    if (!DialogParts::show(*this)) return false;
    mParts.bind(transform());
    mIsActive = true;
    return true;
}

void UIMiniWindow::invokeChoise(std::int32_t messageId, std::int32_t firstId, std::int32_t secondId,
                                bool smallFirst) {
    if (!open()) return;
    mParts.setText(UIMessages::getTextExpanded(messageId));
    mParts.setButtonText(0, UIMessages::getTextExpanded(firstId));
    mParts.setButtonText(1, UIMessages::getTextExpanded(secondId));
    mParts.setButtonsActive(true);
    if (UIButtonEX* first = mParts.button(0)) first->setButtonScale(smallFirst ? cSmallScale : 1.0f);
    mAnswerNum = -1;
    mDisabled = {false, false};
    mQuit = false;
    (void)startSequence(seq_Choise(), "seq_Choise");
}

void UIMiniWindow::setStageScore(const SequenceData* data) { showScore(data ? data->getScore() : 0); }

void UIMiniWindow::setGameScore(const SequenceData* data) { showScore(data ? data->getGameScore() : 0); }

void UIMiniWindow::showScore(std::int32_t score) {
    if (!open()) return;
    mParts.setButtonsActive(false);
    mParts.setText(std::to_string(score));
    (void)startSequence(seq_Score(), "seq_Score");
}

void UIMiniWindow::playSE(SoundEffect se) {
    const UIManagerWindow* manager = mManager.get();
    if (AudioManager* audio = manager ? manager->getAudio() : nullptr) audio->playSE(se);
}

engine::Sequence UIMiniWindow::seq_Choise() {
    while (!mQuit) {
        co_await engine::wait::frame();
        if (mQuit) break;
        const int pressed = mParts.takePresses() | (TouchInput::IsBackKey() ? 1 : 0);
        for (int index = 1; index >= 0; --index) {
            if (!(pressed & (1 << index))) continue;
            if (mDisabled[index]) {
                playSE(SoundEffect::Beep);
            } else {
                mAnswerNum = index;
            }
        }
        if (mAnswerNum >= 0) break;
    }
    playSE(SoundEffect::Select);
    mIsActive = false;
    co_await engine::wait::seconds(cHideWait);
    if (mIsActive) co_return;  // opened again meanwhile
    mParts.setButtonsActive(false);
    sceneObject().setActive(false);
}

engine::Sequence UIMiniWindow::seq_Score() {
    co_await engine::wait::until([] { return UIManagerWindow::isClosingInput(); });
    mIsActive = false;
    sceneObject().setActive(false);
}

}  // namespace tw
