#pragma once

#include "app/game_modules.h"
#include "ball/rumblet.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/audio/audio_kit.h"
#include "engine/audio/audio_module.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/input/input_source.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/text_label.h"
#include "screens/ui_messages.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/support/class_wide_state.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_controller.h"
#include "ui/ui_controller_observer.h"
#include "ui/ui_manager_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw::testing {

// One finger and the back key, as the test moves them before each frame.
class FingerInput : public engine::InputSource {
public:
    void down(engine::Vector2 at = {320.0f, 100.0f}) {
        mAt = at;
        mState = State::Begin;
    }
    void up() { mState = State::End; }
    void back() { mBack = true; }

    void produceFrame(std::int64_t, engine::InputFrame& out) override {
        out.backKeyDown = std::exchange(mBack, false);
        switch (mState) {
            case State::None:
                return;
            case State::Begin:
                out.touches.push_back({0, engine::TouchPhase::Began, mAt});
                mState = State::Held;
                return;
            case State::Held:
                out.touches.push_back({0, engine::TouchPhase::Stationary, mAt});
                return;
            case State::End:
                out.touches.push_back({0, engine::TouchPhase::Ended, mAt});
                mState = State::None;
                return;
        }
    }

private:
    enum class State { None, Begin, Held, End };
    State mState = State::None;
    engine::Vector2 mAt{0.0f};
    bool mBack = false;
};

// The ball's owner of its touch input, which advances it first each frame.
class BallInputOwner : public engine::Component {
public:
    int executionOrder() const override { return -100; }

protected:
    void update() override {
        if (TouchInput* input = getComponent<TouchInput>()) input->updateInput();
    }
};

// The runs the controllers began. The window's lists are "play, then wait
// until done": a run forward reaches both entries in the frame it starts; a
// run back reaches the wait alone first.
class ControllerRuns : public UIControllerObserver {
public:
    void taskReached(const UIController& controller, int index, const TweenTask&) override {
        const std::string key = controller.sceneObject().name() + " " + std::to_string(controller.ControllerID);
        const std::int64_t frame = engine::Time::frameCount();
        const bool forward = index == 1 && !mReached.empty() && mReached.back() == Reached{key, frame, 0};
        if (index == 1) runs.push_back(key + (forward ? " forward" : " reverse"));
        mReached.push_back({key, frame, index});
    }
    // The controllers that reached any entry since the last take, once each.
    std::vector<std::string> driven() const {
        std::vector<std::string> keys;
        for (const Reached& r : mReached) {
            if (std::find(keys.begin(), keys.end(), r.key) == keys.end()) keys.push_back(r.key);
        }
        return keys;
    }
    // Since the last call.
    std::vector<std::string> take() {
        mReached.clear();
        return std::exchange(runs, {});
    }

    std::vector<std::string> runs;

private:
    struct Reached {
        std::string key;
        std::int64_t frame;
        int index;
        bool operator==(const Reached&) const = default;
    };
    std::vector<Reached> mReached;
};

// Messages for the window: "@" breaks, a colour pair, a key, a character
// outside the BMP, an unclosed tag, and answers.
inline constexpr std::string_view cWindowTable =
    "id,JP,EN\n"
    "#\n"
    "10,,ab@cd\n"
    "11,,a<color=red>b</color>c\n"
    "12,,\n"
    "13,,\xF0\x9F\x8C\x9F" "ab\n"
    "14,,Hi #name#@<b>!</b>\n"
    "15,,<b>x</b>y\n"
    "16,,xy<b>z</b>\n"
    "17,,ab<c\n"
    "18,,abcdefgh\n"
    "20,,A\n"
    "21,,B\n"
    "22,,C\n"
    "23,,D\n";

// The game's modules, the message table above and a hub on "_World" that
// makes the authored "UIRootWindow"; "_Audio" records the sounds.
class WindowTest : public ::testing::Test {
public:
    WindowTest() {
        engine::DataFolder::setCurrent(temp.path());
        resetClassWideState();
        app::addGameModules(engine);
        engine::Input::setSource(&finger);
        UIController::setObserver(&controllers);
        UIMessages::loadFromText(Language::EN, cWindowTable);
    }
    ~WindowTest() override {
        UIController::setObserver(nullptr);
        engine::Input::setSource(nullptr);
        resetClassWideState();
        engine::DataFolder::resetCurrent();
    }

    // Through the root's first frame. The ball "Pip" owns a touch input
    // that it advances itself.
    void boot(int width = 640, int height = 1136, bool withBall = false) {
        engine::Input::setScreenSize(width, height);
        scenes.instantiate(*engine.library().getTemplate("_Audio"));
        if (withBall) {
            engine::SceneObject& pip = scenes.createObject("Pip");
            pip.addComponent<Rumblet>();
            ballInput = &pip.addComponent<TouchInput>();
            pip.addComponent<BallInputOwner>();
        }
        engine::SceneObject& object = scenes.createObject("_World");
        object.setActive(false);
        world = &object.addComponent<World>();
        world->pfUIWindow = engine.library().getTemplate("UIRootWindow");
        world->mCurrentStage = World::cNoStage;
        object.setActive(true);
        window = world->getUIWindow();
        ASSERT_NE(window, nullptr);
        step();
        // The progress store loaded the game's table.
        UIMessages::loadFromText(Language::EN, cWindowTable);
        sounds("");
        controllers.take();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.step();
    }
    // The bound turns a wait that never ends into a failure, not a hang.
    int stepsUntil(const std::function<bool()>& done, int maxFrames = 600) {
        int frames = 0;
        while (!done() && frames < maxFrames) {
            step();
            ++frames;
        }
        return frames;
    }

    engine::SceneObject& part(std::string_view path) const {
        return window->transform().find(path)->sceneObject();
    }
    bool shows(std::string_view path) const { return part(path).activeInHierarchy(); }
    std::string talkText() const {
        return part("TalkWindow/SubText").getComponent<engine::TextLabel>()->text();
    }
    UIButtonEX& choise(int index) const {
        return *part("Choise0" + std::to_string(index)).getComponent<UIButtonEX>();
    }
    std::string choiseText(int index) const { return choise(index).getSubText()->text(); }

    // How many of that sound played since the last call; "" clears only.
    int sounds(std::string_view name) {
        auto& recorder = engine.get<engine::AudioModule>().kit().recorder();
        const std::vector<std::string> lines = recorder.lines();
        recorder.clear();
        const std::string prefix = "play " + std::string(name) + " ";
        return int(std::count_if(lines.begin(), lines.end(),
                                 [&](const std::string& line) { return line.starts_with(prefix); }));
    }

    engine::testing::TempFolder temp;
    FingerInput finger;
    ControllerRuns controllers;
    engine::LogCapture log;
    engine::Engine engine;
    engine::SceneManager& scenes = engine.scenes();
    World* world = nullptr;
    UIManagerWindow* window = nullptr;
    TouchInput* ballInput = nullptr;
};

}  // namespace tw::testing
