#include "screens/ui_how_help.h"

#include "core/touch_input.h"
#include "engine/scene/transform.h"
#include "screens/ui_messages.h"
#include "ui/ui_manager_window.h"

namespace tw {

bool UIHowHelp::show() {
    if (!DialogParts::show(*this)) return false;
    mParts.bind(transform());
    return true;
}

void UIHowHelp::hideWhenIdle() {
    if (!mIsActive && !mRouletteActive) sceneObject().setActive(false);
}

void UIHowHelp::invoke(bool flag) {
    if (!show()) return;
    if (flag) {
        mParts.setButtonText(0, UIMessages::getTextExpanded(cFirstAlt));
        mParts.setButtonText(1, UIMessages::getTextExpanded(cSecondAlt));
        if (engine::Transform* mark = transform().find("Mark")) mark->sceneObject().setActive(false);
    }
    mParts.setButtonsActive(true);
    mParts.setText(UIMessages::getTextExpanded(flag ? cQuestionAlt : cQuestion));
    mIsActive = true;
    (void)startSequence(seq_Answer(), "seq_Answer");
}

void UIHowHelp::invokeRoulette() {
    if (!show()) return;
    mRouletteResult = -1;
    mRouletteActive = true;
    (void)startSequence(seq_Roulette(), "seq_Roulette");
}

engine::Sequence UIHowHelp::seq_Answer() {
    for (;;) {
        co_await engine::wait::frame();
        const int pressed = mParts.takePresses() | (TouchInput::IsBackKey() ? 2 : 0);
        if (pressed == 0) continue;
        mAnswerNum = (pressed & 1) ? 0 : 1;
        break;
    }
    co_await engine::wait::seconds(cCloseWait);
    mIsActive = false;
    mParts.setButtonsActive(false);
    hideWhenIdle();
}

// Stands still on sector 0 until the wheel is drawn.
engine::Sequence UIHowHelp::seq_Roulette() {
    co_await engine::wait::until([] { return UIManagerWindow::isClosingInput(); });
    mRouletteResult = 0;
    mRouletteActive = false;
    hideWhenIdle();
}

}  // namespace tw
