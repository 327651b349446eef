/*
 * Shows up to three answer buttons and waits for the player to press one. The overload taking
 * texts labels the buttons, sets mLastHomeAnswer to -1 and starts the waiting sequence; the one
 * taking a count only shows them. The sequence polls once a frame, stores the pressed button's
 * index in mLastHomeAnswer and then hides the buttons.
 */
#include "home/home_stage.h"

#include "core/sound_effect.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/sequence/wait.h"
#include "ui/ui_button_ex.h"

#include <string>

namespace tw {
namespace {

constexpr float cAnswerDelay = 0.2f;  // seconds from the press to the answer

}  // namespace

// With three buttons, 5 becomes 3 and -2 becomes 0, each with a warning, so the loops that index
// mHomeAskButtons stay in range.
int HomeStage::clampAskCount(int count, std::string_view operation) const {
    const int buttons = static_cast<int>(mHomeAskButtons.size());
    if (count >= 0 && count <= buttons) return count;
    const int clamped = count < 0 ? 0 : buttons;
    engine::Log::warning("[HomeStage] " + std::string(operation) + ": " + std::to_string(count) +
                         " answers asked for, " + std::to_string(clamped) + " used");
    return clamped;
}

void HomeStage::setAskButtonsActive(int count, bool active) {
    for (int i = 0; i < count; ++i) {
        if (UIButtonEX* button = mHomeAskButtons[std::size_t(i)].get()) button->setActive(active);
    }
}

void HomeStage::showHomeAsk(int count) { setAskButtonsActive(clampAskCount(count, "showHomeAsk"), true); }

void HomeStage::showHomeAsk(std::span<const std::string> answers) {
    const int count = clampAskCount(static_cast<int>(answers.size()), "showHomeAsk");
    for (int i = 0; i < count; ++i) {
        if (UIButtonEX* button = mHomeAskButtons[std::size_t(i)].get()) {
            button->setActive(true);
            button->setSubText(answers[std::size_t(i)]);
            // A press left over from the last question is no answer to this one.
            button->disablePress();
        }
    }
    // Must come before the sequence starts: its loop runs only while this is negative, so an old
    // answer would end it at once and hide the buttons.
    mLastHomeAnswer = -1;
    (void)startSequence(seq_ShowHomeAsk(count), "seq_ShowHomeAsk");
}

engine::Sequence HomeStage::seq_ShowHomeAsk(int count) {
    count = clampAskCount(count, "seq_ShowHomeAsk");
    while (mLastHomeAnswer < 0) {
        for (int i = 0; i < count; ++i) {
            UIButtonEX* button = mHomeAskButtons[std::size_t(i)].get();
            if (!button || !button->isPressed()) continue;
            button->disablePress();
            if (World* world = mWorld.get()) world->playSE(SoundEffect::Select);
            co_await engine::wait::seconds(cAnswerDelay);
            mLastHomeAnswer = i;
            engine::Log::info("[HomeStage] answer " + std::to_string(i));
            break;
        }
        // Also reached after an answer, so the buttons go one frame after mLastHomeAnswer is set.
        co_await engine::wait::frame();
    }
    setAskButtonsActive(count, false);
}

}  // namespace tw
