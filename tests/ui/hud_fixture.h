#pragma once

#include "app/game_modules.h"
#include "ball/rumblet.h"
#include "ball/rumblet_cam.h"
#include "core/touch_input.h"
#include "core/world.h"
#include "engine/audio/audio_kit.h"
#include "engine/audio/audio_module.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/scripted_input_source.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/rect_transform.h"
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

// The game's modules and the authored "UIRoot2D", made by a World on
// "_World" whose ball is "Pip" (with its input and camera rig), on a screen of the test's choosing; a data
// folder of its own for the progress store the HUD reads at start. Public,
// so table cases can set a scene up.
class HudTest : public ::testing::Test {
public:
    HudTest() {
        app::addGameModules(engine);
        engine::DataFolder::setCurrent(temp.path());
        SaveDataManager::reset();
        UIMessages::reset();
        UIMessages::load(Language::EN);
    }
    ~HudTest() override {
        engine::Input::setSource(nullptr);
        UIMessages::reset();
        SaveDataManager::reset();
        engine::DataFolder::resetCurrent();
    }

    // The HUD through its start and the hub's start of the stage, a frame
    // later, with the ball at rest.
    void boot(int width = 1080, int height = 1920, int stageID = 7) {
        engine::Input::setScreenSize(width, height);
        scenes.instantiate(*engine.library().getTemplate("_Audio"));
        scenes.createObject("CameraBase").addComponent<RumbletCam>();
        ballObject = &scenes.createObject("Pip");
        ballObject->addComponent<TouchInput>();
        ball = &ballObject->addComponent<Rumblet>();
        ball->setCharaState(CharaState::Idle);
        world = &makeWorld(stageID);
        hud = world->getUI2D();
        ASSERT_NE(hud, nullptr);
        engine.step();
        engine.step();
        clicks();
    }

    World& makeWorld(int stageID) {
        engine::SceneObject& object = scenes.createObject("_World");
        object.setActive(false);
        World& made = object.addComponent<World>();
        made.pfUI2D = engine.library().getTemplate("UIRoot2D");
        made.mCurrentStage = stageID;
        object.setActive(true);
        return made;
    }

    UIButtonEX& button(std::string_view name) const {
        return *hud->sceneObject().transform().find(name)->sceneObject().getComponent<UIButtonEX>();
    }
    engine::SceneObject& child(std::string_view path) const {
        return hud->sceneObject().transform().find(path)->sceneObject();
    }
    engine::RectTransform& rect(std::string_view path) const {
        return *child(path).getComponent<engine::RectTransform>();
    }

    // Plays from the next frame on.
    void play(std::string_view script) {
        engine::InputScriptResult parsed = engine::parseInputScript(script, "test script");
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        source = std::make_unique<engine::ScriptedInputSource>(std::move(parsed.script));
        engine::Input::setSource(source.get());
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i) engine.step();
    }
    // The Click sounds since the last call.
    int clicks() {
        auto& recorder = engine.get<engine::AudioModule>().kit().recorder();
        const auto lines = recorder.lines();
        recorder.clear();
        return int(std::count_if(lines.begin(), lines.end(),
                                 [](const std::string& line) { return line.starts_with("play Click "); }));
    }

    engine::testing::TempFolder temp;
    engine::Engine engine;
    engine::SceneManager& scenes = engine.scenes();
    engine::SceneObject* ballObject = nullptr;
    Rumblet* ball = nullptr;
    World* world = nullptr;
    UIManager2D* hud = nullptr;

private:
    std::unique_ptr<engine::ScriptedInputSource> source;
};

}  // namespace tw::testing
