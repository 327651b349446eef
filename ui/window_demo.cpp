/*
 * Drives a talk window and a typed label from two sequences that start() launches side by side.
 * play() shows a greeting, waits for it to close, then runs the scenario twice in a row, while
 * type() works on the label alone. The scenario reaches the window only through the callbacks set
 * in bindScenario(), which onDestroy() clears again. Both references are tested after waits, since
 * either object may disappear meanwhile.
 */
#include "ui/window_demo.h"

#include "core/game_utility_scene.h"
#include "engine/base/log.h"
#include "screens/ui_messages.h"
#include "stage/scenario_player.h"
#include "ui/text_type_writer.h"
#include "ui/ui_manager_window.h"

#include <string>

namespace tw {
namespace {

constexpr int cScenario = 901;
constexpr int cGrowthKey = 41;  // picks the message of the field's growth
constexpr int cShopKey = 45;    // where the shop's branch jumps
constexpr int cGreeting = 90200;
constexpr int cStory = 90201;
constexpr int cStoryCut = 90202;

}  // namespace

void WindowDemo::awake() {
    // Messages that are already loaded stay as they are, whatever their language.
    if (!UIMessages::isLoaded()) UIMessages::load(Language::EN);
    ScenarioPlayer::loadScenarioData();
}

void WindowDemo::start() {
    const engine::SceneManager& scenes = sceneObject().manager();
    mWindow = GameUtility::findComponent<UIManagerWindow>(scenes, "UIRootWindow");
    mWriter = GameUtility::findComponent<TextTypeWriter>(scenes, "DemoCanvas/Writer");
    // A missing window is only logged: play() then skips the greeting and still runs both
    // scenarios.
    if (!mWindow) engine::Log::warning("[WindowDemo] no UIRootWindow");
    [[maybe_unused]] engine::SequenceHandle typing = startSequence(type(), "type");
    [[maybe_unused]] engine::SequenceHandle run = startSequence(play(), "play");
}

void WindowDemo::onDestroy() {
    // These three calls must cover every slot that bindScenario() fills, as its lambdas capture
    // this.
    ScenarioPlayer::setTalkCallbacks({}, {});
    ScenarioPlayer::setAskCallbacks({}, {}, {});
    ScenarioPlayer::setEndCallbacks({}, {});
}

engine::Sequence WindowDemo::play() {
    UIMessages::setVariable("name", "Pip");
    if (UIManagerWindow* window = mWindow.get()) {
        window->talk(cGreeting);
        // The condition reads mWindow afresh instead of the raw pointer, so the wait also ends if
        // the window goes away.
        co_await engine::wait::whilst([this] { return mWindow && mWindow->isTalking(); });
    }
    co_await runScenario(1);
    co_await runScenario(2);
}

engine::Sequence WindowDemo::type() {
    if (!mWriter) co_return;
    mWriter->startTalk(UIMessages::getTextExpanded(cStory));
    co_await engine::wait::seconds(3.0f);
    if (!mWriter) co_return;
    mWriter->startTalk(UIMessages::getTextExpanded(cStoryCut));
    // The second text gets 0.3 seconds before it is stopped, against 3 seconds for the first.
    co_await engine::wait::seconds(0.3f);
    if (mWriter) mWriter->stopTalking();
}

// The host protocol as the home hub keeps it.
engine::Sequence WindowDemo::runScenario(int growth) {
    ScenarioPlayer::beginScenario(cScenario);
    ScenarioPlayer::setValue(cGrowthKey, growth);
    ScenarioPlayer::setValue(cShopKey, 0);
    // The values and slots are in place before the first step() runs.
    bindScenario();
    // A negative result ends the run, 0 just waits, and a positive one is logged first. Results 0,
    // 3, -1 give two waits and one logged event.
    for (int result = ScenarioPlayer::step(); result >= 0; result = ScenarioPlayer::step()) {
        if (result > 0) engine::Log::info("[WindowDemo] event " + std::to_string(result));
        co_await ScenarioPlayer::waitStep();
    }
    engine::Log::info("[WindowDemo] scenario " + std::to_string(cScenario) + " finished");
}

void WindowDemo::bindScenario() {
    ScenarioPlayer::setTalkCallbacks(
        [this](int id) {
            if (mWindow) mWindow->talk(id);
        },
        [this] { return mWindow && mWindow->isTalking(); });
    // With no window, asking reads as false and the answer as -1, so a wait on the question need
    // not hang.
    ScenarioPlayer::setAskCallbacks(
        [this](int id, std::span<const std::int32_t> answers) {
            if (mWindow) mWindow->ask(id, answers);
        },
        [this] { return mWindow && mWindow->isAsking(); },
        [this] { return mWindow ? mWindow->getAnswerNum() : -1; });
    ScenarioPlayer::setEndCallbacks(
        [this] {
            if (mWindow) mWindow->finishTalk();
        },
        [this] {
            if (mWindow) mWindow->closeTalk();
        });
}

}  // namespace tw
