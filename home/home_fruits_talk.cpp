#include "home/home_stage.h"

#include "core/sound_effect.h"
#include "core/world.h"
#include "engine/base/log.h"
#include "engine/sequence/wait.h"
#include "stage/scenario_player.h"
#include "stage/stage_manager.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_manager_window.h"

#include <span>
#include <string>

namespace tw {
namespace {

constexpr int cFruitsScenario = 101;
constexpr float cBoardOpenWait = 0.1f;  // seconds for a newly loaded board to settle

}  // namespace

// The slots hold the hub by a handle: a talk cut off with the scene must not
// leave the player calling into a gone hub.
void HomeStage::bindFruitsTalk() {
    const engine::Ref<HomeStage> self = this;
    auto window = [self]() -> UIManagerWindow* { return self ? self->mUiWindow.get() : nullptr; };
    ScenarioPlayer::setTalkCallbacks(
        [window](int id) {
            if (UIManagerWindow* talk = window()) talk->talk(id);
        },
        [self] { return self && self->isTalking(); });
    ScenarioPlayer::setAskCallbacks(
        [window](int id, std::span<const std::int32_t> choices) {
            if (UIManagerWindow* talk = window()) talk->ask(id, choices);
        },
        [self] { return self && self->isAsking(); },
        [window] { return window() ? window()->getAnswerNum() : -1; });
    ScenarioPlayer::setActionCallbacks(
        [self](int speaker, int expression) {
            if (self) self->emote(speaker, expression);
        },
        {}, {}, {});
    ScenarioPlayer::setEndCallbacks(
        [window] {
            if (UIManagerWindow* talk = window()) talk->finishTalk();
        },
        [window] {
            if (UIManagerWindow* talk = window()) talk->closeTalk();
        });
}

// The player's slots outlive the hub: they must not call into it afterwards.
void HomeStage::unbindFruitsTalk() {
    ScenarioPlayer::setTalkCallbacks({}, {});
    ScenarioPlayer::setAskCallbacks({}, {}, {});
    ScenarioPlayer::setActionCallbacks({}, {}, {}, {});
    ScenarioPlayer::setEndCallbacks({}, {});
}

engine::Sequence HomeStage::seq_FruitsTalk() {
    ScenarioPlayer::beginScenario(cFruitsScenario);
    adjustFruitTrees();  // after the begin, which empties the flags and values
    const engine::SequenceHandle board = startSequence(seq_ScoreBoardButton(), "seq_ScoreBoardButton");
    bindFruitsTalk();
    for (int result = ScenarioPlayer::step(); result >= 0; result = ScenarioPlayer::step()) {
        if (result > 0) {
            engine::Log::info("[HomeStage] fruits event " + std::to_string(result));
            co_await seq_FruitsShop(result);
        }
        co_await ScenarioPlayer::waitStep();
    }
    stopSequence(board);
    // Stopped under an open board, the button would leave the talk window hidden.
    if (UIManagerWindow* window = mUiWindow.get()) window->setVisible(true);
    if (UIButtonEX* button = mScoreBoardButton.get()) button->setActive(false);
    unbindFruitsTalk();
    engine::Log::info("[HomeStage] fruits talk finished");
}

engine::Sequence HomeStage::seq_ScoreBoardButton() {
    if (UIButtonEX* button = mScoreBoardButton.get()) button->setActive(true);
    while (true) {
        co_await engine::wait::until([this] {
            const UIButtonEX* button = mScoreBoardButton.get();
            return button && button->isActive() && button->isPressed();
        });
        mScoreBoardButton->disablePress();
        if (UIManagerWindow* window = mUiWindow.get()) window->setVisible(false);
        StageManager* manager = mWorld ? mWorld->getStageManager() : nullptr;
        if (!manager && mWorld) {
            co_await mWorld->seq_EnsureStageManager();
            co_await engine::wait::seconds(cBoardOpenWait);
            manager = mWorld ? mWorld->getStageManager() : nullptr;
        }
        if (!manager || !mWorld) {
            // The talk goes on; the button stays for another try.
            engine::Log::error("[HomeStage] seq_ScoreBoardButton: no stage manager; the score board stays shut");
        } else {
            mWorld->playSE(SoundEffect::NextMenu);
            manager->showScoreGoal();
            engine::Log::info("[HomeStage] score board opened");
            const engine::Ref<StageManager> open = manager;
            co_await engine::wait::until([open] { return !open || !open->isScoreGoalOpened(); });
            engine::Log::info("[HomeStage] score board closed");
        }
        if (UIManagerWindow* window = mUiWindow.get()) window->setVisible(true);
        co_await engine::wait::frame();
    }
}

}  // namespace tw
