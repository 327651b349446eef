// The talk, question and close flows of the window manager.
#include "ball/rumblet.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/base/quoted_text.h"
#include "screens/ui_messages.h"
#include "ui/text_reveal.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_manager_window.h"

#include <string>

namespace tw {

// Activates the window first, because seq_CloseTalk may have hidden it. mTalkRoutine is shared
// with ask, so closeTalk stops either kind of run through one handle.
void UIManagerWindow::talk(std::int32_t messageId) {
    mTalkWindow->setActive(true);
    mTalkRoutine = startSequence(seq_Talk(messageId, false), "seq_Talk");
}

// The answers are copied into a vector the sequence then owns, since the caller's span may be gone
// long before the player answers. At most three get through, because seq_Choices indexes the
// button array by answer position.
void UIManagerWindow::ask(std::int32_t messageId, std::span<const std::int32_t> answerIds) {
    std::vector<std::int32_t> answers(answerIds.begin(), answerIds.end());
    if (answers.size() > cChoiseCount) {
        engine::Log::warning("[UIManagerWindow] question " + std::to_string(messageId) + " has " +
                             std::to_string(answers.size()) + " answers: the first three are shown");
        answers.resize(cChoiseCount);
    } else if (answers.empty()) {
        engine::Log::warning("[UIManagerWindow] question " + std::to_string(messageId) +
                             " has no answers: none shown, answer -1");
    }
    mTalkWindow->setActive(true);
    mTalkRoutine = startSequence(seq_Ask(messageId, std::move(answers)), "seq_Ask");
}

// A stopped sequence never reaches the lines that clear its flags, so both are cleared here;
// otherwise callers polling isTalking or isAsking would wait for good. The close animation plays
// only if the window was open, while the delayed hide is started either way.
void UIManagerWindow::closeTalk() {
    setTalkText("");
    if (mIsOpen) {
        mTalkWindow->playReverse(mWindowMode);
        engine::Log::info("[UIManagerWindow] window closed (mode " + std::to_string(mWindowMode) + ")");
    }
    mIsOpen = false;
    mIsTalking = false;
    // The question first: ending its reveal must not wake it.
    stopSequence(mTalkRoutine);
    mTalkRoutine = {};
    stopSequence(mAskTalkRoutine);
    mAskTalkRoutine = {};
    mIsAsking = false;
    (void)startSequence(seq_CloseTalk(), "seq_CloseTalk");
}

void UIManagerWindow::finishTalk() {
    closeTalk();
    setChoiseVisible(false);
}

void UIManagerWindow::setTalkText(const std::string& text) { mTalkWindow->setText(text); }

void UIManagerWindow::openWindow() {
    mIsOpen = true;
    mTalkWindow->resetAndPlay(mWindowMode, false);
    engine::Log::info("[UIManagerWindow] window opened (mode " + std::to_string(mWindowMode) + ")");
}

TouchInput* UIManagerWindow::ballInput() const {
    const World* world = mWorld.get();
    const Rumblet* ball = world ? world->getRumblet() : nullptr;
    // The ball's input is the TouchInput on the ball's own object.
    return ball ? ball->getComponent<TouchInput>() : nullptr;
}

// Called again on each poll, as the ball can vanish in mid-talk: the Ref then yields null and
// reading moves to the root's input. mReadsOwnInput keeps the log to one line per switch.
TouchInput* UIManagerWindow::readInput(const engine::Ref<TouchInput>& taken) {
    if (TouchInput* input = taken.get()) {
        mReadsOwnInput = false;
        return input;
    }
    if (!mReadsOwnInput) {
        mReadsOwnInput = true;
        engine::Log::info("[UIManagerWindow] talk without a ball: the window's own touch input");
    }
    return mOwnInput.get();
}

// Reveals the message, then returns at once with noWait, or else waits for a tap or the back key.
// The window and its full text stay up afterwards, so a following talk finds mIsOpen set and skips
// the opening wait.
engine::Sequence UIManagerWindow::seq_Talk(std::int32_t messageId, bool noWait) {
    const engine::Ref<TouchInput> taken(ballInput());
    const TextReveal reveal(UIMessages::getTextExpanded(messageId));
    const std::size_t n = reveal.length();
    setTalkText("");
    mIsTalking = true;
    if (!mIsOpen) {
        openWindow();
        co_await engine::wait::seconds(cOpenWait);
    }
    for (std::size_t i = 0;;) {
        const TouchInput* input = readInput(taken);
        const bool held = input && input->isPressing();
        if (i >= n) break;
        const TextReveal::Step step = reveal.examine(i);
        if (step.unclosedTag) {
            engine::Log::warning("[UIManagerWindow] message " + std::to_string(messageId) +
                                 " has a tag never closed; shown whole");
        }
        i = step.index;
        setTalkText(reveal.shown(i));
        if (!held) {
            playSE(SoundEffect::Talk);
            // With the input held, step.wait is skipped and only even indexes wait a frame: 0
            // waits, 1 does not, 2 waits, so untagged text runs at two letters a frame.
            co_await engine::wait::seconds(step.wait);
        } else if (i % 2 == 0) {
            playSE(SoundEffect::Talk);
            co_await engine::wait::frame();
        }
        ++i;
    }
    setTalkText(reveal.text());
    engine::Log::info("[UIManagerWindow] message " + std::to_string(messageId) + ": " + engine::quoted(reveal.text()));
    if (noWait) {
        mIsTalking = false;
        co_return;
    }
    bool byBackKey = false;
    co_await engine::wait::until([&] {
        const TouchInput* input = readInput(taken);
        byBackKey = TouchInput::IsBackKey();
        return byBackKey || (input && input->isPressed());
    });
    engine::Log::info(std::string("[UIManagerWindow] talk ended by ") + (byBackKey ? "the back key" : "a tap"));
    mIsTalking = false;
}

// The reveal runs with noWait, so the buttons follow the last letter without a tap. mIsAsking
// falls only after mAnswerNum is set; until the buttons are up, getAnswerNum may still return the
// previous question's answer.
engine::Sequence UIManagerWindow::seq_Ask(std::int32_t messageId, std::vector<std::int32_t> answerIds) {
    mIsAsking = true;
    if (messageId >= 0) {
        mAskTalkRoutine = startSequence(seq_Talk(messageId, true), "seq_Talk");
        co_await mAskTalkRoutine;
        mAskTalkRoutine = {};
    }
    if (answerIds.empty()) {
        mAnswerNum = -1;
    } else {
        // The span views this sequence's own vector, which stays alive while it is suspended here.
        co_await seq_Choices(answerIds);
    }
    mIsAsking = false;
}

// The answers go on the buttons in reverse: the last on "Choise00".
engine::Sequence UIManagerWindow::seq_Choices(std::span<const std::int32_t> answerIds) {
    const int c = static_cast<int>(answerIds.size());
    std::string shown = "[UIManagerWindow] choices";
    for (int j = 0; j < c; ++j) {
        // For ids 10, 20, 30, button 0 gets 30 and button 2 gets 10. c is 1 to 3 here, so these
        // indexes stay in range.
        const std::int32_t id = answerIds[c - 1 - j];
        const std::string text = UIMessages::getTextExpanded(id);
        if (UIButtonEX* button = mChoiseButtons[j].get()) {
            button->setActive(true);
            button->setSubText(text);
        }
        shown += (j == 0 ? ": " : " | ") + std::to_string(id) + " " + engine::quoted(text);
    }
    UIButtonEX* last = mChoiseButtons[c - 1].get();
    if (last) last->playAnimation(0, false);
    if (mVideo4Choise && mVideo4Choise->isActive() != mVideo4ChoiseReserved) {
        mVideo4Choise->setActive(mVideo4ChoiseReserved);
    }
    mAnswerNum = -1;
    engine::Log::info(shown);

    for (bool answered = false; !answered;) {
        const bool back = !mBackKeyIgnored && TouchInput::IsBackKey();
        // The back key counts as a press of button 0, which carries the last answer: of three,
        // number 2.
        if (back && mChoiseButtons[0]) mChoiseButtons[0]->enablePress();
        for (int j = 0; j < c; ++j) {
            UIButtonEX* button = mChoiseButtons[j].get();
            if (!button || !button->isPressed()) continue;
            // Undoes the reversed layout: with three answers button 2 gives 3 - 1 - 2 = 0, the
            // first id. The scan goes on after a hit, so of two buttons pressed in one frame the
            // higher index wins.
            mAnswerNum = c - 1 - j;
            answered = true;
            button->disablePress();
            playSE(SoundEffect::Select);
        }
        if (answered) {
            engine::Log::info("[UIManagerWindow] answer " + std::to_string(mAnswerNum) +
                              (back ? " by the back key" : ""));
        }
        co_await engine::wait::frame();
    }
    co_await engine::wait::seconds(cAnswerWait);
    // Fetched again from the Ref, since the button may have been destroyed during the waits.
    if (UIButtonEX* button = mChoiseButtons[c - 1].get()) button->playReverseAnimation(0);
}

// A talk begun during the wait has set mIsTalking again, and the window then stays active.
engine::Sequence UIManagerWindow::seq_CloseTalk() {
    co_await engine::wait::seconds(cCloseWait);
    if (!mIsTalking) mTalkWindow->setActive(false);
}

}  // namespace tw
