#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"
#include "screens/object_holder.h"
#include "screens/ui_controller_element.h"
#include "core/sound_effect.h"
#include "ui/dialog_watch.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Canvas;
class Transform;
}  // namespace engine

namespace tw {

class AudioManager;
class TouchInput;
class UIButtonEX;
class UIHowHelp;
class UIMemberLevel;
class UIMiniWindow;
class World;

// The conversation windows on "UIRootWindow", one root kept across scenes:
// the talk window that reveals a table message letter by letter, the three
// choice buttons that make it a question, and the entry points of the mini
// window, the rescue offer with its roulette and the member level screen.
// Callers poll isTalking, isAsking and the dialogs' flags once a frame.
//
// The talk, ask and close flows run as sequences on the root, so hiding the
// talk window never stops them. A talk reads the ball's touch input; with no
// ball it reads the root's own, which the manager advances itself.
class UIManagerWindow : public engine::Component {
public:
    static constexpr float cOpenWait = 0.5f;           // seconds from the open animation to the first letter
    static constexpr float cCloseWait = 0.5f;          // seconds before a closed window is hidden
    static constexpr float cAnswerWait = 0.2f;         // seconds from an answer to the buttons' reverse
    static constexpr float cThinLabelWidth = 500.0f;   // units
    static constexpr int cChoiseCount = 3;

    // What closes a window (and ends a hint) in this frame: a touch began or
    // the back key went down.
    static bool isClosingInput();

    // ---- Talk and questions ----
    void talk(std::int32_t messageId);
    // A negative id asks under whatever text the window shows. One to three
    // answers; more use the first three, none ends after the text with the
    // answer -1.
    void ask(std::int32_t messageId, std::span<const std::int32_t> answerIds);
    bool isTalking() const { return mIsTalking; }
    bool isAsking() const { return mIsAsking; }
    std::int32_t getAnswerNum() const { return mAnswerNum; }
    void setAnswerNumDirectly(std::int32_t answer) { mAnswerNum = answer; }
    // Also ends a question still running, its reveal with it.
    void closeTalk();
    void finishTalk();
    void setWindowMode(std::int32_t mode) { mWindowMode = mode; }
    std::int32_t getWindowMode() const { return mWindowMode; }
    void reserveVideo4Choise(bool reserved) { mVideo4ChoiseReserved = reserved; }
    // While a board over a question owns the back key, the question must
    // not take it as its last answer too.
    void ignoreBackKey(bool ignored) { mBackKeyIgnored = ignored; }
    void setChoiseVisible(bool visible);
    void setVideo4ChoiseVisible(bool visible);

    // ---- The dialogs under the root; a missing one answers closed ----
    void invokeChoise(std::int32_t messageId, std::int32_t firstId, std::int32_t secondId, bool smallFirst);
    std::int32_t getMiniAnswerNum() const;
    bool isMiniActive() const;
    void quitChoise();
    void disableChoise(bool first, bool second);
    void setStageScore();
    void setGameScore();
    void invokeHowHelp(bool flag);
    bool isHowHelpActive() const;
    std::int32_t getHowAnswerNum() const;
    void invokeRoulette();
    bool isRouletteActive() const;
    std::int32_t getRouletteResult() const;
    void invokeMemberLevel(World* world);
    bool isMemberLevelActive() const;

    // ---- The root and its world ----
    // The canvas only: every flag and sequence stays as it is.
    void setVisible(bool visible);
    AudioManager* getAudio() const;
    World* getWorld() const { return mWorld.get(); }
    void rebindWorld(World* world);

protected:
    void awake() override;
    void start() override;
    // Advances the root's own touch input, read by talks without a ball.
    void update() override;
    // Reports the dialogs that closed this frame.
    void lateUpdate() override;
    // Its sequences stop with the object: no caller may wait on a talk or a
    // question that can no longer end.
    void onDisable() override;

private:
    void bindDialogs(const engine::Transform& root);
    void showScore(bool game);
    void playSE(SoundEffect se);
    void setTalkText(const std::string& text);
    TouchInput* ballInput() const;
    // What a talk took at its start while it lives, else the root's own
    // (said once each time the talk input turns to it).
    TouchInput* readInput(const engine::Ref<TouchInput>& taken);
    void openWindow();

    engine::Sequence seq_Talk(std::int32_t messageId, bool noWait);
    engine::Sequence seq_Ask(std::int32_t messageId, std::vector<std::int32_t> answerIds);
    engine::Sequence seq_CloseTalk();
    engine::Sequence seq_Choices(std::span<const std::int32_t> answerIds);

    engine::Ref<World> mWorld;
    std::optional<ObjectHolder> mHolder;
    engine::Ref<engine::Canvas> mCanvas;
    std::unique_ptr<UIControllerElement> mTalkWindow;
    std::array<engine::Ref<UIButtonEX>, cChoiseCount> mChoiseButtons;
    engine::Ref<UIMiniWindow> mMiniWindow;
    engine::Ref<UIHowHelp> mHowHelp;
    engine::Ref<UIMemberLevel> mMemberLevel;
    std::optional<ObjectHolder> mVideo4Choise;
    engine::SequenceHandle mTalkRoutine;
    bool mBackKeyIgnored = false;
    // The reveal a question started, so closing the window can end it too.
    engine::SequenceHandle mAskTalkRoutine;
    bool mIsOpen = false;
    bool mIsTalking = false;
    bool mIsAsking = false;
    bool mVideo4ChoiseReserved = false;
    std::int32_t mAnswerNum = -1;
    std::int32_t mWindowMode = 0;

    engine::Ref<TouchInput> mOwnInput;
    bool mReadsOwnInput = false;
    DialogWatch mMiniWatch{"mini window"};
    DialogWatch mHowHelpWatch{"rescue offer"};
    DialogWatch mRouletteWatch{"roulette"};
    DialogWatch mMemberLevelWatch{"member level"};
};

}  // namespace tw
