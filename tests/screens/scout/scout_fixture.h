#pragma once

#include "app/game_modules.h"
#include "ball/rumblet.h"
#include "core/game_utility.h"
#include "core/world.h"
#include "engine/audio/audio_kit.h"
#include "engine/audio/audio_module.h"
#include "engine/base/local_clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/scripted_input_source.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/storage/data_folder.h"
#include "home/home_stage.h"
#include "screens/hint_type.h"
#include "screens/scout/ui_scout_window.h"
#include "screens/ui_messages.h"
#include "stage/save_data_manager.h"
#include "stage/sequence_data.h"
#include "tests/engine/storage/temp_folder.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_manager_2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace tw::testing {

// The shop demo's scene with its host held back, so a test opens the
// window itself; a 1080 x 1920 screen, where a base unit is 1.6875 pixels.
class ScoutTest : public ::testing::Test {
public:
    static constexpr float cPixelsPerUnit = 1.6875f;

    ScoutTest() {
        app::addGameModules(engine);
        engine::DataFolder::setCurrent(temp.path());
        SaveDataManager::reset();
        UIMessages::reset();
        UIMessages::load(Language::EN);
        engine::Input::setScreenSize(1080, 1920);
    }
    ~ScoutTest() override {
        engine::Input::setSource(nullptr);
        engine::LocalClock::useSystem();
        engine::Random::reset();
        UIMessages::reset();
        SaveDataManager::reset();
        engine::DataFolder::resetCurrent();
    }

    void boot() {
        std::string error;
        // A player who has seen the home hint: the shop is tested, not the hint.
        SequenceData::GetInstance().setProgress(hintProgressBit(HintType::Tutorial_Home));
        ASSERT_TRUE(engine.scenes().loadSceneNow("scout_demo", engine::LoadMode::Single, error)) << error;
        engine.scenes().findObject("ScoutDemo")->setActive(false);
        world = GameUtility::findComponent<World>(engine.scenes(), "_World");
        window = GameUtility::findComponent<UIScoutWindow>(engine.scenes(), "ShopCanvas/ScoutWindow");
        ASSERT_NE(world, nullptr);
        ASSERT_NE(window, nullptr);
        home = GameUtility::findComponent<HomeStage>(engine.scenes(), "HomeGround");
        ASSERT_NE(home, nullptr);
        // The hub launches its ball into the home ground a few frames in;
        // the shop then opens over it, frozen (see open).
        for (int frame = 0; frame < 60 && !(world->getRumblet() && world->getRumblet()->isCharaState(CharaState::Shoot));
             ++frame) {
            engine.step();
        }
        sounds();
    }

    void open(std::int32_t mode) {
        world->getRumblet()->setFreeze(true);  // as the buddy shop holds it while the window is up
        shop = window->startSequence(window->seq_Scout(world, home, mode), "seq_Scout");
    }
    bool isOpen() const { return !shop.isDone(); }

    // Lines "EVENT +F ..." from the next frame on, F counted from it; positions
    // in base units from the screen's centre.
    void play(std::string_view script) {
        std::string text;
        const std::int64_t next = engine.clock().frameCount() + 1;
        std::size_t start = 0;
        while (start < script.size()) {
            std::size_t end = script.find('\n', start);
            if (end == std::string_view::npos) end = script.size();
            text += absolute(script.substr(start, end - start), next) + "\n";
            start = end + 1;
        }
        engine::InputScriptResult parsed = engine::parseInputScript(text, "test script");
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        source = std::make_unique<engine::ScriptedInputSource>(std::move(parsed.script));
        engine::Input::setSource(source.get());
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i) engine.step();
    }
    // The sounds played since the last call, by name.
    std::vector<std::string> sounds() {
        auto& recorder = engine.get<engine::AudioModule>().kit().recorder();
        std::vector<std::string> names;
        for (const std::string& line : recorder.lines()) {
            if (!line.starts_with("play ")) continue;
            names.push_back(line.substr(5, line.find(' ', 5) - 5));
        }
        recorder.clear();
        return names;
    }
    engine::SceneObject& child(std::string_view path) const {
        engine::Transform* found = window->sceneObject().transform().find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->sceneObject();
    }
    template <class T>
    T& part(std::string_view path) const {
        T* found = child(path).getComponent<T>();
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }

    engine::testing::TempFolder temp;
    engine::Engine engine;
    World* world = nullptr;
    UIScoutWindow* window = nullptr;
    HomeStage* home = nullptr;
    engine::SequenceHandle shop;

private:
    // "down +3 0 -150 20" -> "down F 0 X Y" in pixels.
    static std::string absolute(std::string_view line, std::int64_t next) {
        std::vector<std::string> words;
        std::size_t at = 0;
        while (at < line.size()) {
            const std::size_t space = line.find(' ', at);
            const std::size_t end = space == std::string_view::npos ? line.size() : space;
            if (end > at) words.emplace_back(line.substr(at, end - at));
            at = end + 1;
        }
        if (words.size() < 2 || words[0].starts_with('#')) return std::string(line);
        words[1] = std::to_string(next + std::stoll(words[1].substr(1)));
        if (words.size() >= 5) {
            words[3] = std::to_string(int(540.0f + std::stof(words[3]) * cPixelsPerUnit));
            words[4] = std::to_string(int(960.0f + std::stof(words[4]) * cPixelsPerUnit));
        }
        std::string out;
        for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
        return out;
    }

    std::unique_ptr<engine::ScriptedInputSource> source;
};

}  // namespace tw::testing
