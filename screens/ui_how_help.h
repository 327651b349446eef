#pragma once

#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"
#include "screens/dialog_parts.h"

#include <cstdint>

namespace tw {

// The how-to help window under the window root: a question answered by its
// left button (0), its right button or the back key (1), and the rescue
// roulette, which stops at the next tap. Its object is shown while either is
// open.
class UIHowHelp : public engine::Component {
public:
    static constexpr float cCloseWait = 0.2f;  // seconds from the answer to the closing
    static constexpr int cQuestion = 11050;
    static constexpr int cQuestionAlt = 11053;  // with the flag: relabelled buttons, no mark
    static constexpr int cFirstAlt = 11054;
    static constexpr int cSecondAlt = 11055;

    void invoke(bool flag);
    bool isActive() const { return mIsActive; }
    std::int32_t getAnswerNum() const { return mAnswerNum; }

    void invokeRoulette();
    bool isRouletteActive() const { return mRouletteActive; }
    // -1 from the start of the roulette; final once it stopped.
    std::int32_t getRouletteResult() const { return mRouletteResult; }

protected:
    // No caller may wait on a window that can no longer close.
    void onDisable() override { mIsActive = mRouletteActive = false; }

private:
    bool show();
    void hideWhenIdle();
    engine::Sequence seq_Answer();
    engine::Sequence seq_Roulette();

    DialogParts mParts;
    std::int32_t mAnswerNum = -1;
    std::int32_t mRouletteResult = -1;
    bool mIsActive = false;
    bool mRouletteActive = false;
};

}  // namespace tw
