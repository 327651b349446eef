#pragma once

#include "core/sound_effect.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"
#include "screens/dialog_parts.h"

#include <array>
#include <cstdint>

namespace tw {

class SequenceData;
class UIManagerWindow;

// The mini window under the window root: a two-button choice, and the stage
// and game score views, which the first touch that begins or the back key
// closes. Its object is shown while it is open. Sounds go through the
// manager's audio.
class UIMiniWindow : public engine::Component {
public:
    static constexpr float cHideWait = 0.3f;  // seconds from an answer to the buttons' hiding
    static constexpr float cSmallScale = 0.8f;

    void setManager(UIManagerWindow* manager);

    // The left button or the back key answers 0, the right one 1.
    void invokeChoise(std::int32_t messageId, std::int32_t firstId, std::int32_t secondId, bool smallFirst);
    // After invokeChoise, which clears both: a disabled button beeps and is ignored.
    void disableChoise(bool first, bool second) { mDisabled = {first, second}; }
    // The running choice ends at its next frame without an answer.
    void quitChoise() { mQuit = true; }
    std::int32_t getAnswerNum() const { return mAnswerNum; }
    bool isActive() const { return mIsActive; }

    // A score view; refused while the window is open. Without data the score reads 0.
    void setStageScore(const SequenceData* data);
    void setGameScore(const SequenceData* data);

protected:
    // No caller may wait on a window that can no longer close.
    void onDisable() override { mIsActive = false; }

private:
    bool open();
    void showScore(std::int32_t score);
    void playSE(SoundEffect se);
    engine::Sequence seq_Choise();
    engine::Sequence seq_Score();

    engine::Ref<UIManagerWindow> mManager;
    DialogParts mParts;
    std::array<bool, 2> mDisabled{};
    std::int32_t mAnswerNum = -1;
    bool mIsActive = false;
    bool mQuit = false;
};

}  // namespace tw
