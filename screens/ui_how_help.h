#pragma once

#include "core/sound_effect.h"
#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"
#include "screens/ui_element.h"

#include <array>
#include <cstdint>
#include <memory>

namespace engine {
class Image;
class SceneObject;
class TextLabel;
class Transform;
}  // namespace engine

namespace tw {

class AudioManager;
class UIButtonEX;

// The rescue offered when a run is about to end, "HowHelp" under the window
// root: a typed question with an accept and a decline button, then a board
// of six segments that spins until the player presses it, brakes and stops
// on its prize. Seven lamps circle the board meanwhile.
class UIHowHelp : public engine::Component {
public:
    static constexpr int cSegmentCount = 6;
    static constexpr int cLampCount = 7;
    static constexpr int cQuestion = 11050;
    static constexpr int cAcceptLabel = 11051;
    static constexpr int cDeclineLabel = 11052;
    static constexpr int cVipQuestion = 11053;
    static constexpr int cVipAcceptLabel = 11054;
    static constexpr int cVipDeclineLabel = 11055;
    static constexpr float cTypeInterval = 0.03f;  // seconds per UTF-16 unit typed
    static constexpr float cAnswerWait = 0.2f;
    static constexpr float cSpinSpeed = 720.0f;   // degrees per second before the press
    static constexpr float cStopSpeed = 30.0f;
    static constexpr float cBrakeSec = 2.0f;      // after the press, before the harder braking
    static constexpr int cBlinkCount = 8;
    static constexpr float cBlinkSec = 0.05f;
    static constexpr float cEndWait = 0.4f;
    static constexpr float cIdleLampSec = 0.5f;
    static constexpr float cSpinLampSec = 0.2f;

    // The segment under the pointer at a board angle in 0..360.
    static int getSegment(float angle);

    // Typing starts inside the call, so isActive is already true.
    void invoke(bool vip);
    std::int32_t getAnswerNum() const { return mAnswerNum; }
    bool isActive() const { return mIsActive; }
    // Expects the window still shown from an accepted question.
    void invokeRoulette();
    bool isRouletteActive() const { return mRouletteMode != 0; }
    std::int32_t getRouletteResult() const { return mRouletteResult; }
    void applyVipLayout();
    // -1 matches no lamp.
    void lightLamps(int a, int b);

protected:
    void awake() override;
    void start() override;
    // The lamps.
    void update() override;
    // No caller may wait on a window that can no longer close.
    void onDisable() override;

private:
    void playSE(SoundEffect se);
    void setButtonsActive(bool active);
    void setAllLamps(const engine::Color& color);
    engine::Sequence askQuestion(bool vip);
    engine::Sequence spinRoulette();

    engine::Ref<engine::SceneObject> mObject;
    engine::Ref<engine::TextLabel> mTalkText;
    engine::Ref<UIButtonEX> mAcceptButton;
    engine::Ref<UIButtonEX> mDeclineButton;
    engine::Ref<engine::SceneObject> mVideoIcon;
    engine::Ref<AudioManager> mAudio;
    engine::Ref<UIButtonEX> mRouletteButton;
    engine::Transform* mBoard = nullptr;
    std::array<engine::Ref<engine::Image>, cLampCount> mLamps;
    std::array<std::unique_ptr<UIElement>, cSegmentCount> mGauges;
    float mBoardAngle = 0.0f;  // degrees; carried from one spin to the next
    std::int32_t mRouletteMode = 0;  // 0 idle, 1 spinning or braking, 2 decided
    std::int32_t mLampStep = 0;
    float mLampTimer = 0.0f;  // seconds to the next lamp step
    bool mIsActive = false;
    std::int32_t mAnswerNum = -1;
    std::int32_t mRouletteResult = -1;
    std::array<engine::Color, cSegmentCount> mGaugeColors;
    std::array<engine::Color, cSegmentCount> mGaugeLitColors;
    engine::Color mLampColor;
};

}  // namespace tw
