#pragma once

#include "core/sound_effect.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"
#include "screens/object_holder.h"
#include "screens/ui_controller_element.h"
#include "screens/ui_text_element.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class TextLabel;
}

namespace tw {

class SequenceData;
class TouchInput;
class UIButtonEX;
class UIManagerWindow;

// The small modal dialog under the window root: a two-button question
// (the back key counts as the left button), and the stage-score and
// game-score panels that count a run's scores up. Callers poll isActive,
// which turns false as the closing animation starts.
class UIMiniWindow : public engine::Component {
public:
    static constexpr float cShortHeight = 466.0f;
    static constexpr float cTallHeight = 660.0f;
    static constexpr float cShortLineY = -97.0f;
    static constexpr float cTallLineY = -183.0f;
    static constexpr float cChoisePosX = 120.0f;
    static constexpr float cChoisePosY = -225.0f;
    static constexpr float cSmallScale = 0.8f;
    static constexpr float cChoiseCloseWait = 0.3f;  // seconds of game time
    static constexpr float cPanelWait = 0.5f;        // seconds before the lines, and of the close

    void setManager(UIManagerWindow* manager);

    void invokeChoise(std::int32_t messageId, std::int32_t leftId, std::int32_t rightId, bool smallLeft);
    bool isActive() const { return mIsActive; }
    std::int32_t getAnswerNum() const { return mAnswerNum; }
    // The open choice closes at its next step without an answer.
    void quitChoise() { mIsQuit = true; }
    // After invokeChoise, which clears both: a disabled button beeps.
    void disableChoise(bool left, bool right);
    void changeHeightMode(bool isShort);
    // A touch began, or the back key went down, this frame.
    bool isPressedOrBack() const;

    // Without data nothing opens.
    void setStageScore(SequenceData* data);
    void setGameScore(SequenceData* data);

protected:
    void awake() override;
    void start() override;
    // No caller may wait on a window that can no longer close.
    void onDisable() override { mIsActive = false; }

private:
    // Shows the window, ending a close still running as if it had run out
    // (or, said, a choice or panel still open); false under a hidden root.
    bool prepareOpen();
    void playSE(SoundEffect se) const;
    TouchInput* ballInput() const;
    bool isPressing() const;
    void setLabel(engine::TextLabel* label, const std::string& text) const;
    void clearScoreTexts();
    void addScoreLine(std::string& labels, std::string& values, const std::string& label, const std::string& value);
    void hideQuestion();

    engine::Sequence seq_Choise();
    engine::Sequence seq_StageScore(engine::Ref<SequenceData> data);
    engine::Sequence seq_GameScore(engine::Ref<SequenceData> data);
    engine::Sequence seq_CountUpScore(float from, float to);
    engine::Sequence seq_CountUpGameScore(std::int32_t score);

    std::unique_ptr<UIControllerElement> mMiniWindow;
    std::unique_ptr<UIElement> mLine;
    std::unique_ptr<ObjectHolder> mScores;
    engine::Ref<engine::TextLabel> mBonusTerm;
    engine::Ref<engine::TextLabel> mTotalScore;
    engine::Ref<engine::TextLabel> mBonusTermValue;
    engine::Ref<engine::TextLabel> mTotalScoreValue;
    std::unique_ptr<UITextElement> mTotalScoreValueE;
    engine::Ref<UIButtonEX> mButton00;
    engine::Ref<UIButtonEX> mButton01;
    engine::Ref<UIButtonEX> mReplayButton;
    std::unique_ptr<UIControllerElement> mGameScore;
    engine::Ref<engine::TextLabel> mScorenum;
    std::unique_ptr<ObjectHolder> mIsHighScore;
    engine::Ref<UIManagerWindow> mManager;
    std::int32_t mAnswerNum = -1;
    bool mIsActive = false;
    bool mIsQuit = false;
    bool mIsDisabled00 = false;
    bool mIsDisabled01 = false;

    // The choice or panel running now, and whether it is in its close.
    engine::SequenceHandle mRunning;
    bool mIsClosing = false;
};

}  // namespace tw
