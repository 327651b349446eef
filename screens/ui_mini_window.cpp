/*
 * Runs a modal window that asks a two-button question, and holds the opening, input and sound
 * helpers that the score panels share. Opening first goes through prepareOpen, which ends whatever
 * sequence still runs, then lays the window out and starts a new sequence kept in mRunning. That
 * sequence polls the input each frame, stores the answer, clears mIsActive and plays the closing
 * animation. mIsClosing covers the time from there until the window is hidden, when a new opening
 * may cut in without a warning.
 */
#include "screens/ui_mini_window.h"

#include "ball/rumblet.h"
#include "core/audio_manager.h"
#include "core/game_utility_scene.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/base/quoted_text.h"
#include "engine/input/input.h"
#include "engine/ui/text_label.h"
#include "screens/dialog_parts.h"
#include "screens/ui_messages.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_manager_window.h"

namespace tw {

void UIMiniWindow::setManager(UIManagerWindow* manager) { mManager = manager; }

void UIMiniWindow::awake() {
    engine::Transform& self = transform();
    mMiniWindow = std::make_unique<UIControllerElement>(self);
    mLine = std::make_unique<UIElement>(self, "Line");
    mScores = std::make_unique<ObjectHolder>("Scores", self);
    const engine::Transform* scores = mScores->getTransform();
    if (scores) {
        mBonusTerm = GameUtility::findComponent<engine::TextLabel>(*scores, "BonusTerm");
        mTotalScore = GameUtility::findComponent<engine::TextLabel>(*scores, "TotalScore");
        mBonusTermValue = GameUtility::findComponent<engine::TextLabel>(*scores, "BonusTermValue");
        mTotalScoreValue = GameUtility::findComponent<engine::TextLabel>(*scores, "TotalScoreValue");
        mReplayButton = GameUtility::findComponent<UIButtonEX>(*scores, "ReplayButton");
        mTotalScoreValueE = std::make_unique<UITextElement>(*scores, "TotalScoreValueE");
    } else {
        // Without "Scores" the element is still made, by its path from the window, because start,
        // prepareOpen and the stage panel use mTotalScoreValueE without a null test. The labels
        // and the replay button stay null in that case, and their users do test for it.
        mTotalScoreValueE = std::make_unique<UITextElement>(self, "Scores/TotalScoreValueE");
    }
    mButton00 = GameUtility::findComponent<UIButtonEX>(self, "Button00");
    mButton01 = GameUtility::findComponent<UIButtonEX>(self, "Button01");
    mGameScore = std::make_unique<UIControllerElement>(self, "GameScore");
    mScorenum = GameUtility::findComponent<engine::TextLabel>(self, "GameScore/Scorenum");
    mIsHighScore = std::make_unique<ObjectHolder>("GameScore/IsHighScore", self);
    if (!mButton00 || !mButton01) engine::Log::warning("[UIMiniWindow] a choice button is missing: it never answers");
}

void UIMiniWindow::start() {
    for (UIButtonEX* button : {mButton00.get(), mButton01.get(), mReplayButton.get()}) {
        if (button) button->setActive(false);
    }
    mTotalScoreValueE->setActive(false);
    hideQuestion();
    mIsHighScore->setActive(false);
    mGameScore->setActive(false);
    mGameScore->setSubText(UIMessages::getText(25));
    mMiniWindow->reset(0);
    // A choice opened before this first frame keeps its window.
    if (!mIsActive) mMiniWindow->setActive(false);
}

void UIMiniWindow::disableChoise(bool left, bool right) {
    mIsDisabled00 = left;
    mIsDisabled01 = right;
}

// The width is kept. The line is switched on each time because the game-score panel hides it, so
// that panel has to hide it after this call.
void UIMiniWindow::changeHeightMode(bool isShort) {
    mMiniWindow->setSize({mMiniWindow->getSize().x, isShort ? cShortHeight : cTallHeight});
    mLine->setActive(true);
    mLine->setPos(0.0f, isShort ? cShortLineY : cTallLineY);
}

// Hides the label's object and leaves its text; invokeChoise shows it again after setting the new
// question.
void UIMiniWindow::hideQuestion() {
    if (engine::TextLabel* question = mMiniWindow->getSubText()) question->sceneObject().setActive(false);
}

// Must come before any layout work: it can wake the window, and the elements the callers touch are
// made in awake. On false the callers return with nothing changed.
bool UIMiniWindow::prepareOpen() {
    // Showing the window wakes it the first time.
    if (!DialogParts::show(*this) || !mMiniWindow) return false;
    if (!mRunning.isDone()) {
        if (!mIsClosing) engine::Log::warning("[UIMiniWindow] opened over an open one, which ends unanswered");
        // The stopped sequence never reaches its own clean-up, so what it would have hidden or
        // moved back is put right here.
        stopSequence(mRunning);
        for (UIButtonEX* button : {mButton00.get(), mButton01.get()}) {
            if (button) button->setActive(false);
        }
        mTotalScoreValueE->setActive(false);
        mIsHighScore->setActive(false);
        // The game-score panel shifts the scores down; without this an interrupted one would leave
        // them there for the next panel.
        mScores->setPos({0.0f, 0.0f, 0.0f});
    }
    mIsClosing = false;
    mMiniWindow->setActive(true);
    return true;
}

void UIMiniWindow::invokeChoise(std::int32_t messageId, std::int32_t leftId, std::int32_t rightId, bool smallLeft) {
    if (!prepareOpen()) return;
    changeHeightMode(true);
    // The question may hold "#name#" variables, while the two button texts are taken as they
    // stand.
    const std::string question = UIMessages::getTextExpanded(messageId);
    mMiniWindow->setSubText(question);
    const std::string left = UIMessages::getText(leftId);
    const std::string right = UIMessages::getText(rightId);
    if (UIButtonEX* button = mButton00.get()) {
        button->setActive(true);
        button->setPos({-cChoisePosX, cChoisePosY});
        button->setSubText(left);
        // The buttons are reused from one question to the next, so the full scale is written too,
        // to undo an earlier small one.
        button->setScale(smallLeft ? engine::Vector2(cSmallScale) : engine::Vector2(1.0f));
    }
    if (UIButtonEX* button = mButton01.get()) {
        button->setActive(true);
        button->setPos({cChoisePosX, cChoisePosY});
        button->setSubText(right);
    }
    mScores->setActive(false);
    if (engine::TextLabel* label = mMiniWindow->getSubText()) label->sceneObject().setActive(true);
    mGameScore->setActive(false);
    // Stays -1 when quitChoise ends the question, so a caller can tell a withdrawal from left (0)
    // and right (1).
    mAnswerNum = -1;
    mIsDisabled00 = false;
    mIsDisabled01 = false;
    engine::Log::info("[UIMiniWindow] asks " + engine::quoted(question) + ": " + left + " / " + right);
    mRunning = startSequence(seq_Choise(), "seq_Choise");
}

// Tests for a withdrawal first, then left, then right, once a frame. A withdrawal therefore wins
// over a press in the same frame, and left wins over right.
engine::Sequence UIMiniWindow::seq_Choise() {
    mMiniWindow->play(0, false);
    mIsActive = true;
    mIsQuit = false;
    for (;;) {
        if (mIsQuit) break;
        UIButtonEX* left = mButton00.get();
        // The back key answers even when the left button is missing, and it is refused with the
        // same beep while left is disabled.
        if ((left && left->isPressed()) || TouchInput::IsBackKey()) {
            if (!mIsDisabled00) {
                mAnswerNum = 0;
                break;
            }
            playSE(SoundEffect::Beep);
            if (left) left->disablePress();
        }
        UIButtonEX* right = mButton01.get();
        if (right && right->isPressed()) {
            if (!mIsDisabled01) {
                mAnswerNum = 1;
                break;
            }
            playSE(SoundEffect::Beep);
            right->disablePress();
        }
        co_await engine::wait::frame();
    }
    engine::Log::info(mAnswerNum < 0 ? std::string("[UIMiniWindow] choice withdrawn")
                                     : "[UIMiniWindow] answered " + std::string(mAnswerNum ? "right" : "left"));
    playSE(SoundEffect::Select);
    mMiniWindow->play(1, false);
    // Callers that poll isActive go on from here, while the window stays up for another 0.3
    // seconds of closing animation. The answer is already stored by then.
    mIsActive = false;
    mIsClosing = true;
    co_await engine::wait::seconds(cChoiseCloseWait);
    for (UIButtonEX* button : {mButton00.get(), mButton01.get()}) {
        if (button) button->setActive(false);
    }
    mIsClosing = false;
    mMiniWindow->setActive(false);
}

// Without a manager or its audio the window works on in silence.
void UIMiniWindow::playSE(SoundEffect se) const {
    const UIManagerWindow* manager = mManager.get();
    if (AudioManager* audio = manager ? manager->getAudio() : nullptr) audio->playSE(se);
}

// Walks from the manager over the world to the ball and gives null as soon as one link is missing.
TouchInput* UIMiniWindow::ballInput() const {
    const UIManagerWindow* manager = mManager.get();
    const World* world = manager ? manager->getWorld() : nullptr;
    const Rumblet* ball = world ? world->getRumblet() : nullptr;
    return ball ? ball->getInput() : nullptr;
}

// Without a ball the screen's own touches stand in for its input.
bool UIMiniWindow::isPressedOrBack() const {
    if (const TouchInput* input = ballInput()) return input->isPressed() || TouchInput::IsBackKey();
    return UIManagerWindow::isClosingInput();
}

// True for as long as a touch is held, unlike isPressedOrBack, which answers to its beginning.
bool UIMiniWindow::isPressing() const {
    if (const TouchInput* input = ballInput()) return input->isPressing();
    return engine::Input::touchCount() > 0;
}

void UIMiniWindow::setLabel(engine::TextLabel* label, const std::string& text) const {
    if (label) label->setText(text);
}

}  // namespace tw
