/*
 * Binds the talk window, the choice buttons and the dialogs once in awake, then serves as the
 * front through which other code opens and queries them. A dialog that was not found leaves its
 * Ref empty, and each call tests for that, so opening does nothing and queries give false or -1.
 * Each opening call reports to a watch, and lateUpdate polls the watches with the dialog's current
 * state and answer. The talk flags matter at two points: start respects them and onDisable clears
 * them.
 */
#include "ui/ui_manager_window.h"

#include "core/game_utility_scene.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_label.h"
#include "screens/ui_how_help.h"
#include "screens/ui_member_level.h"
#include "screens/ui_mini_window.h"
#include "stage/sequence_data.h"
#include "ui/ui_button_ex.h"

#include <string>

namespace tw {
namespace {

constexpr const char* cChoiseNames[UIManagerWindow::cChoiseCount] = {"Choise00", "Choise01", "Choise02"};

}  // namespace

// Looks at every finger, not just the first, but only for a touch that began this frame; one that
// is held or moving does not count. It must therefore be asked every frame, or a short tap can be
// missed.
bool UIManagerWindow::isClosingInput() {
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        if (engine::Input::touch(i).phase == engine::TouchPhase::Began) return true;
    }
    return TouchInput::IsBackKey();
}

// Replaces the world found in awake. Null is allowed, since the methods here test mWorld before
// using it.
void UIManagerWindow::rebindWorld(World* world) { mWorld = world; }

void UIManagerWindow::awake() {
    mWorld = GameUtility::findComponent<World>(sceneObject().manager(), "_World");
    // Has to exist before the next lookups, which all search below its transform.
    mHolder.emplace(sceneObject());
    mCanvas = getComponent<engine::Canvas>();
    if (!mCanvas) engine::Log::warning("[UIManagerWindow] no canvas on " + sceneObject().name());
    mOwnInput = getComponent<TouchInput>();
    const engine::Transform& root = *mHolder->getTransform();
    mTalkWindow = std::make_unique<UIControllerElement>(root, "TalkWindow");
    for (int j = 0; j < cChoiseCount; ++j) {
        mChoiseButtons[j] = GameUtility::findComponent<UIButtonEX>(root, cChoiseNames[j]);
        // A missing button is only a warning; setChoiseVisible skips the empty entry.
        if (!mChoiseButtons[j]) engine::Log::warning(std::string("[UIManagerWindow] no button ") + cChoiseNames[j]);
    }
    mVideo4Choise.emplace("Choise01/Video4Choise", root);
    bindDialogs(root);
}

void UIManagerWindow::bindDialogs(const engine::Transform& root) {
    // T is deduced from the Ref passed in, so each dialog is searched for by its own component
    // type as well as by name.
    const auto find = [&]<class T>(engine::Ref<T>& dialog, const char* name) {
        dialog = GameUtility::findComponent<T>(root, name);
        if (!dialog) {
            engine::Log::warning(std::string("[UIManagerWindow] no ") + name + " under " + sceneObject().name() +
                                 ": its operations do nothing");
        }
    };
    find(mMiniWindow, "MiniWindow");
    find(mHowHelp, "HowHelp");
    find(mMemberLevel, "MemberLevel");
    // Gives the mini window a way back to this manager, so it has to follow the lookup.
    if (UIMiniWindow* mini = mMiniWindow.get()) mini->setManager(this);
}

void UIManagerWindow::start() {
    // Stands before the talk test, so a talk that is already open gets the narrower label too.
    if (mWorld && mWorld->isThinScreen()) {
        if (engine::TextLabel* label = mTalkWindow->getText()) label->setRectWidth(cThinLabelWidth);
    }
    // A talk begun before this first frame keeps its window.
    if (mIsTalking || mIsAsking) return;
    mTalkWindow->setActive(false);
    setVideo4ChoiseVisible(false);
    setChoiseVisible(false);
}

void UIManagerWindow::update() {
    // Drives only the TouchInput on this same object; without one there is nothing to update.
    if (TouchInput* input = mOwnInput.get()) input->updateInput();
}

// Compares nothing itself: each watch is given whether its window is active and a text for the
// result, with false and an empty text when the dialog is missing.
void UIManagerWindow::lateUpdate() {
    const UIMiniWindow* mini = mMiniWindow.get();
    // A negative answer means none has been given and is passed as empty text, while answer 0
    // already counts and becomes "answer 0".
    mMiniWatch.poll(mini && mini->isActive(),
                    mini && mini->getAnswerNum() >= 0 ? "answer " + std::to_string(mini->getAnswerNum()) : "");
    const UIHowHelp* help = mHowHelp.get();
    mHowHelpWatch.poll(help && help->isActive(), help ? "answer " + std::to_string(help->getAnswerNum()) : "");
    // The roulette is part of the same UIHowHelp object but has its own active state, hence a
    // second watch.
    mRouletteWatch.poll(help && help->isRouletteActive(),
                        help ? "sector " + std::to_string(help->getRouletteResult()) : "");
    mMemberLevelWatch.poll(isMemberLevelActive());
}

void UIManagerWindow::onDisable() {
    // A talk cut off by disabling would otherwise still count as running, and start would then
    // leave its windows showing.
    mIsTalking = false;
    mIsAsking = false;
    mIsOpen = false;
}

void UIManagerWindow::setChoiseVisible(bool visible) {
    for (const engine::Ref<UIButtonEX>& button : mChoiseButtons) {
        if (UIButtonEX* b = button.get()) b->setActive(visible);
    }
}

void UIManagerWindow::setVideo4ChoiseVisible(bool visible) {
    if (mVideo4Choise) mVideo4Choise->setActive(visible);
}

void UIManagerWindow::setVisible(bool visible) {
    // Switches only the canvas. The talk flags and the dialogs are not changed, so hiding this way
    // does not close anything.
    if (engine::Canvas* canvas = mCanvas.get()) canvas->setEnabled(visible);
}

AudioManager* UIManagerWindow::getAudio() const {
    if (const World* world = mWorld.get()) return world->getAudio();
    engine::Log::info("[UIManagerWindow] no World: no audio");
    return nullptr;
}

void UIManagerWindow::playSE(SoundEffect se) {
    if (World* world = mWorld.get()) world->playSE(se);
}

// ---- The dialogs ----

void UIManagerWindow::invokeChoise(std::int32_t messageId, std::int32_t firstId, std::int32_t secondId,
                                   bool smallFirst) {
    UIMiniWindow* mini = mMiniWindow.get();
    if (!mini) return;
    mini->invokeChoise(messageId, firstId, secondId, smallFirst);
    // Asked after the call, so the watch learns whether the window really opened, not merely that
    // it was requested.
    mMiniWatch.opened(mini->isActive(), "mini choice " + std::to_string(messageId) + ": " +
                                            std::to_string(firstId) + " " + std::to_string(secondId));
}

std::int32_t UIManagerWindow::getMiniAnswerNum() const {
    const UIMiniWindow* mini = mMiniWindow.get();
    // A missing window gives -1, which lateUpdate also treats as no answer. A caller waiting for
    // an answer should check isMiniActive too, or it would wait forever.
    return mini ? mini->getAnswerNum() : -1;
}

bool UIManagerWindow::isMiniActive() const {
    const UIMiniWindow* mini = mMiniWindow.get();
    return mini && mini->isActive();
}

void UIManagerWindow::quitChoise() {
    if (UIMiniWindow* mini = mMiniWindow.get()) mini->quitChoise();
}

void UIManagerWindow::disableChoise(bool first, bool second) {
    if (UIMiniWindow* mini = mMiniWindow.get()) mini->disableChoise(first, second);
}

void UIManagerWindow::setStageScore() { showScore(false); }

void UIManagerWindow::setGameScore() { showScore(true); }

void UIManagerWindow::showScore(bool game) {
    const std::string what = game ? "game score" : "stage score";
    const World* world = mWorld.get();
    UIMiniWindow* mini = mMiniWindow.get();
    if (!world) engine::Log::info("[UIManagerWindow] no World: no " + what);
    // A missing world has just been logged; a missing mini window was already reported by
    // bindDialogs, so it passes silently here.
    if (!world || !mini) return;
    // May be null and is handed on as it is; the score below is then 0.
    SequenceData* progress = world->getSequenceData();
    if (game) {
        mini->setGameScore(progress);
    } else {
        mini->setStageScore(progress);
    }
    // Used only for the watch text. The null test comes first, so neither getter is called without
    // progress data.
    const int score = !progress ? 0 : game ? progress->getGameScore() : progress->getScore();
    mMiniWatch.opened(mini->isActive(), what + " " + std::to_string(score));
}

void UIManagerWindow::invokeHowHelp(bool flag) {
    UIHowHelp* help = mHowHelp.get();
    if (!help) return;
    help->invoke(flag);
    // The flag goes to the dialog unchanged; here it only selects the wording of the log.
    mHowHelpWatch.opened(help->isActive(), flag ? "rescue offer (VIP)" : "rescue offer");
}

bool UIManagerWindow::isHowHelpActive() const {
    const UIHowHelp* help = mHowHelp.get();
    return help && help->isActive();
}

std::int32_t UIManagerWindow::getHowAnswerNum() const {
    const UIHowHelp* help = mHowHelp.get();
    return help ? help->getAnswerNum() : -1;
}

void UIManagerWindow::invokeRoulette() {
    UIHowHelp* help = mHowHelp.get();
    if (!help) return;
    help->invokeRoulette();
    // Tests the roulette's own state, because the rescue offer's isActive answers a different
    // question.
    mRouletteWatch.opened(help->isRouletteActive(), "roulette");
}

bool UIManagerWindow::isRouletteActive() const {
    const UIHowHelp* help = mHowHelp.get();
    return help && help->isRouletteActive();
}

std::int32_t UIManagerWindow::getRouletteResult() const {
    const UIHowHelp* help = mHowHelp.get();
    // Without the dialog the result is -1, so check for a negative value before using it as a
    // sector.
    return help ? help->getRouletteResult() : -1;
}

void UIManagerWindow::invokeMemberLevel(World* world) {
    UIMemberLevel* level = mMemberLevel.get();
    if (!level) return;
    // Uses the world the caller passes, not mWorld, so the two may differ.
    level->invoke(world);
    mMemberLevelWatch.opened(level->isActive(), "member levels");
}

bool UIManagerWindow::isMemberLevelActive() const {
    const UIMemberLevel* level = mMemberLevel.get();
    return level && level->isActive();
}

}  // namespace tw
