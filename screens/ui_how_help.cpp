/*
 * Runs a question window with two buttons and a roulette that can follow it. invoke shows the
 * window and starts askQuestion, which types the text and waits for an answer; declining hides the
 * window, while accepting leaves it up without buttons, ready for invokeRoulette. spinRoulette
 * then turns the board until a press brakes it, leaves the segment in mRouletteResult and hides
 * the window. mRouletteMode links the spin to update, which animates the lamps: 0 is idle, 1 is
 * spinning, and 2 leaves the lamps to the spin's closing blink.
 */
#include "screens/ui_how_help.h"

#include "core/audio_manager.h"
#include "core/game_utility_scene.h"
#include "core/game_utility_text.h"
#include "core/touch_input.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/quaternion_math.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/base/utf16.h"
#include "engine/scene/scene_object.h"
#include "engine/sequence/wait.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "screens/format_utility.h"
#include "screens/ui_messages.h"
#include "ui/ui_button_ex.h"

#include <string>

namespace tw {
namespace {

// Indexed by segment, like cLitRgb and cSegmentStarts; the three tables must stay in the same
// order.
constexpr std::array<int, UIHowHelp::cSegmentCount> cRestingRgb{0xFFA9A9, 0xFFE697, 0xB5FFB9,
                                                                0x9EF7FF, 0xFFE697, 0xB5FFB9};
constexpr std::array<int, UIHowHelp::cSegmentCount> cLitRgb{0xFFC3C3, 0xFFEDB4, 0xD2FFD4,
                                                            0xC5FAFF, 0xFFEDB4, 0xD2FFD4};
constexpr int cLampRgb = 0xFF7C4C;
// Where segments 1 to 5 begin; segment 0 wraps around 0.
constexpr std::array<float, UIHowHelp::cSegmentCount> cSegmentStarts{342.0f, 18.0f, 90.0f, 154.0f, 206.0f, 270.0f};

}  // namespace

// Expects an angle from 0 to 360. Segment 0 covers 342 up to 18 across the wrap, so it is tested
// first; the others include their start and exclude their end. 350 gives 0, 18 gives 1, 100 gives
// 2 and 300 gives 5, where the loop stops for want of a next start.
int UIHowHelp::getSegment(float angle) {
    if (angle < cSegmentStarts[1] || angle >= cSegmentStarts[0]) return 0;
    int segment = 1;
    while (segment + 1 < cSegmentCount && angle >= cSegmentStarts[segment + 1]) ++segment;
    return segment;
}

void UIHowHelp::awake() {
    mObject = &sceneObject();
    const engine::Transform& own = transform();
    mTalkText = GameUtility::findComponent<engine::TextLabel>(own, "Talk/SubText");
    mAcceptButton = GameUtility::findComponent<UIButtonEX>(own, "Button00");
    mDeclineButton = GameUtility::findComponent<UIButtonEX>(own, "Button01");
    if (engine::Transform* video = own.find("Button00/Video")) mVideoIcon = &video->sceneObject();
    mRouletteButton = GameUtility::findComponent<UIButtonEX>(own, "Roulette");
    mBoard = own.find("Roulette/RotateBoard");
    // Only reported: the code goes on, and each of these parts is checked again where it is used.
    // Missing lamps or gauges are not reported here.
    if (!mTalkText || !mAcceptButton || !mDeclineButton || !mRouletteButton || !mBoard) {
        engine::Log::error("[UIHowHelp] " + sceneObject().name() +
                           " lacks Talk/SubText, Button00, Button01, Roulette or Roulette/RotateBoard");
    }
    if (const engine::Transform* roulette = own.find("Roulette")) {
        for (int i = 0; i < cLampCount; ++i) {
            mLamps[i] = GameUtility::findComponent<engine::Image>(*roulette, StringUtility::format("Deco{0:00}", i));
        }
    }
    for (int i = 0; i < cSegmentCount; ++i) {
        // Without a board the gauges stay null, which the spin allows for.
        if (mBoard) mGauges[i] = std::make_unique<UIElement>(*mBoard, StringUtility::format("Guages{0:00}", i));
        mGaugeColors[i] = GameUtility::colorFromRgb(cRestingRgb[i], 255);
        mGaugeLitColors[i] = GameUtility::colorFromRgb(cLitRgb[i], 255);
    }
    mLampColor = GameUtility::colorFromRgb(cLampRgb, 255);
}

void UIHowHelp::start() {
    mAudio = GameUtility::findComponent<AudioManager>(sceneObject().manager(), "_Audio");
    if (UIButtonEX* accept = mAcceptButton.get()) accept->setSubText(UIMessages::getMessage(cAcceptLabel));
    if (UIButtonEX* decline = mDeclineButton.get()) decline->setSubText(UIMessages::getMessage(cDeclineLabel));
    mObject->setActive(false);
}

// Puts the shared state back to idle however the window came to be hidden. The answer and the
// roulette result are kept for the caller to read.
void UIHowHelp::onDisable() {
    mIsActive = false;
    mRouletteMode = 0;
}

void UIHowHelp::playSE(SoundEffect se) {
    if (AudioManager* audio = mAudio.get()) audio->playSE(se);
}

void UIHowHelp::setButtonsActive(bool active) {
    for (const engine::Ref<UIButtonEX>& button : {mAcceptButton, mDeclineButton}) {
        if (UIButtonEX* b = button.get()) b->setActive(active);
    }
}

// Uses mObject unchecked, so awake must have run. The object is shown first because the check
// covers its own flag as well as its parents'.
void UIHowHelp::invoke(bool vip) {
    mObject->setActive(true);
    if (!mObject->activeInHierarchy()) {
        engine::Log::warning("[UIHowHelp] not opened: its root is hidden");
        return;
    }
    if (vip) applyVipLayout();
    (void)startSequence(askQuestion(vip), "askQuestion");
}

// Swaps in the wording for a question without an advert. With the video icon gone, the accept
// label moves to its parent's origin. invoke(false) does not undo any of this.
void UIHowHelp::applyVipLayout() {
    if (engine::SceneObject* video = mVideoIcon.get()) video->setActive(false);
    if (UIButtonEX* accept = mAcceptButton.get()) {
        if (engine::TextLabel* label = accept->getSubText()) label->transform().setLocalPosition(engine::Vector3(0.0f));
        accept->setSubText(UIMessages::getMessage(cVipAcceptLabel));
    }
    if (UIButtonEX* decline = mDeclineButton.get()) decline->setSubText(UIMessages::getMessage(cVipDeclineLabel));
}

// Lights lamps a and b and turns the rest white; -1 matches no lamp, so one can be lit alone.
void UIHowHelp::lightLamps(int a, int b) {
    for (int i = 0; i < cLampCount; ++i) {
        if (engine::Image* lamp = mLamps[i].get()) lamp->setColor(i == a || i == b ? mLampColor : engine::Color::white());
    }
}

void UIHowHelp::setAllLamps(const engine::Color& color) {
    for (const engine::Ref<engine::Image>& lamp : mLamps) {
        if (engine::Image* image = lamp.get()) image->setColor(color);
    }
}

// The timer is refilled only in modes 0 and 1. In mode 2 it stays run out, so the lamps are not
// touched here and start moving again on the first update after the mode returns to 0.
void UIHowHelp::update() {
    mLampTimer -= engine::Time::deltaTime();
    if (mLampTimer > 0.0f) return;
    if (mRouletteMode == 1) {
        mLampStep = (mLampStep + 1) % cLampCount;
        lightLamps(mLampStep, -1);
        mLampTimer = cSpinLampSec;
    } else if (mRouletteMode == 0) {
        // Pairs each lamp with its mirror image, the first with the last, the second with the last
        // but one. The modulo also brings a higher step left by a spin back into 0..3.
        mLampStep = (mLampStep + 1) % 4;
        lightLamps(mLampStep, cLampCount - 1 - mLampStep);
        mLampTimer = cIdleLampSec;
    }
}

engine::Sequence UIHowHelp::askQuestion(bool vip) {
    mIsActive = true;
    const int question = vip ? cVipQuestion : cQuestion;
    const std::string text = UIMessages::getMessage(question);
    const std::size_t length = engine::utf16Length(text);
    engine::Log::info("[UIHowHelp] asks " + std::to_string(question) + (vip ? " (no advert)" : " (with an advert)"));
    std::size_t count = 0;
    int answer = -1;
    for (;;) {
        // Shows one more UTF-16 unit each turn. The buttons are read in the same turn, so the
        // question can be answered before it is fully typed, and once it is complete the loop only
        // polls.
        if (count < length) {
            ++count;
            if (engine::TextLabel* label = mTalkText.get()) label->setText(engine::utf16Prefix(text, count));
            playSE(SoundEffect::Talk);
        }
        const UIButtonEX* accept = mAcceptButton.get();
        const UIButtonEX* decline = mDeclineButton.get();
        // Accept is tested first and wins if both are pressed in the same turn.
        if (accept && accept->isPressed()) {
            answer = 0;
        } else if ((decline && decline->isPressed()) || TouchInput::IsBackKey()) {
            answer = 1;
        }
        if (answer >= 0) break;
        co_await engine::wait::seconds(cTypeInterval);
    }
    playSE(SoundEffect::Select);
    // Set before the wait, so the answer can be read while mIsActive is still true; mIsActive
    // turning false marks the end of the question.
    mAnswerNum = answer;
    engine::Log::info(answer == 0 ? "[UIHowHelp] answer 0: accepted" : "[UIHowHelp] answer 1: declined");
    co_await engine::wait::seconds(cAnswerWait);
    mIsActive = false;
    if (answer == 1) {
        mObject->setActive(false);
    } else {
        // The window stays up because invokeRoulette refuses to start in a hidden one. The buttons
        // come back at the end of the spin.
        setButtonsActive(false);
    }
}

void UIHowHelp::invokeRoulette() {
    if (!mObject->activeInHierarchy()) {
        engine::Log::warning("[UIHowHelp] no roulette: the window is not shown");
        return;
    }
    (void)startSequence(spinRoulette(), "spinRoulette");
}

engine::Sequence UIHowHelp::spinRoulette() {
    float speed = cSpinSpeed;
    // Drawn once per spin, between 0.35 and 0.45, and applied in one step at the press: a speed of
    // 600 would drop to somewhere from 210 to 270.
    const float brake = 0.35f + engine::Random::range(0.0f, 0.1f);
    bool stopping = false;
    float stopTime = 0.0f;
    int last = -1;
    mRouletteMode = 1;
    // Holds the segment now passing while the board turns, so it is final only once the loop has
    // ended.
    mRouletteResult = -1;
    engine::Log::info("[UIHowHelp] the roulette spins from " + engine::format("{0:0}", mBoardAngle) + " degrees");
    for (;;) {
        mBoardAngle += speed * engine::Time::deltaTime();
        // Brings 364 back to 4. One subtraction is enough while a frame turns the board by less
        // than a full circle, and getSegment relies on this range.
        if (mBoardAngle > 360.0f) mBoardAngle -= 360.0f;
        if (mBoard) mBoard->setLocalRotation(engine::euler(0.0f, 0.0f, mBoardAngle));
        mRouletteResult = getSegment(mBoardAngle);
        // On the first pass last is -1, so a gauge is lit and none is put back. After that, each
        // crossing plays one sound and swaps the two colors.
        if (mRouletteResult != last) {
            playSE(SoundEffect::RouletteRole);
            if (UIElement* lit = mGauges[mRouletteResult].get()) lit->setColor(mGaugeLitColors[mRouletteResult]);
            if (UIElement* left = last != -1 ? mGauges[last].get() : nullptr) left->setColor(mGaugeColors[last]);
            last = mRouletteResult;
        }
        if (stopping) {
            // Per frame, not per second: the stop comes sooner at a lower frame rate.
            speed *= 0.99f;
            // Past stopTime both factors apply: a speed of 100 falls to 99 in a frame before it
            // and to about 97 after it.
            if (engine::Time::time() > stopTime) speed *= 0.98f;
            // Tested after this frame's turn and segment lookup, so the result matches the angle
            // at which the board comes to rest.
            if (speed < cStopSpeed) {
                playSE(SoundEffect::RouletteDecide);
                mRouletteMode = 2;
                break;
            }
        } else {
            const UIButtonEX* roulette = mRouletteButton.get();
            // Read only until the first press, so further presses cannot brake the board again.
            // The back key just beeps here and does not end the spin.
            if (roulette && roulette->isPressed()) {
                playSE(SoundEffect::Charged);
                stopping = true;
                speed *= brake;
                stopTime = engine::Time::time() + cBrakeSec;
                engine::Log::info("[UIHowHelp] pressed: the board brakes to " + engine::format("{0:0}", speed) +
                                  " degrees a second");
            }
            if (TouchInput::IsBackKey()) playSE(SoundEffect::Beep);
        }
        co_await engine::wait::frame();
    }
    engine::Log::info("[UIHowHelp] stopped on segment " + std::to_string(mRouletteResult) + " at " +
                      engine::format("{0:0}", mBoardAngle) + " degrees");
    // The loop has run at least once, so the index is a valid segment. This gauge keeps its lit
    // color after the blink; the next spin starts from the same mBoardAngle and normally restores
    // it on leaving the segment.
    UIElement* gauge = mGauges[mRouletteResult].get();
    for (int i = 0; i < cBlinkCount; ++i) {
        if (gauge) gauge->setActive(false);
        setAllLamps(mLampColor);
        co_await engine::wait::seconds(cBlinkSec);
        if (gauge) gauge->setActive(true);
        setAllLamps(engine::Color::white());
        co_await engine::wait::seconds(cBlinkSec);
    }
    co_await engine::wait::seconds(cEndWait);
    mRouletteMode = 0;
    // Undoes the hiding done on acceptance, so the next question has its buttons. It comes before
    // the window is hidden, as the last steps of the sequence.
    setButtonsActive(true);
    mObject->setActive(false);
}

}  // namespace tw
