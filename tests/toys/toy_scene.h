#pragma once

#include "app/game_modules.h"
#include "ball/rumblet.h"
#include "ball/rumblet_cam.h"
#include "core/world.h"
#include "engine/audio/audio_module.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/loop/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/color_grading_effect.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "engine/storage/data_folder.h"
#include "stage/field_obj_manager.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/support/class_wide_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw::testing {

// The game's modules and authored templates; a scene of a hub "_World"
// with its field object manager, the sound player "_Audio" and the ball
// "Pip" at the origin, kinematic and in its shot.
class ToySceneTest : public ::testing::Test {
protected:
    // withCamera: the camera rig "CameraBase" too, for toys that zoom or
    // shake it (the ball then also fades buildings).
    explicit ToySceneTest(bool withCamera = false) {
        engine::DataFolder::setCurrent(temp.path());
        engine::Random::seed(7);
        resetClassWideState();
        app::addGameModules(engine);
        scenes.instantiate(*engine.library().getTemplate("_Audio"));
        engine::SceneObject& hub = scenes.createObject("_World");
        hub.setActive(false);
        hub.addComponent<FieldObjManager>();
        hub.addComponent<World>().mCurrentStage = World::cNoStage;
        hub.setActive(true);
        if (withCamera) addCamera();
        ball = scenes.instantiate(*engine.library().getTemplate("Pip"))->getComponent<Rumblet>();
        ball->setCharaState(CharaState::Shoot);
        sounds();
        log.clear();
    }
    ~ToySceneTest() override {
        resetClassWideState();
        engine::Random::reset();
        engine::DataFolder::resetCurrent();
    }

    void addCamera() {
        engine::SceneObject& base = scenes.createObject("CameraBase");
        base.setActive(false);
        engine::SceneObject& view = scenes.createObject("CameraObj", &base.transform());
        view.addComponent<engine::Camera>();
        view.addComponent<engine::ColorGradingEffect>().setEnabled(false);
        base.addComponent<RumbletCam>();
        base.setActive(true);
    }

    FieldObjManager& manager() { return *ball->getWorld()->getFieldObjManager(); }

    template <class T>
    T& place(const std::string& templateName, engine::Vector3 position = engine::Vector3(0.0f)) {
        engine::SceneObject* made =
            scenes.instantiate(*engine.library().getTemplate(templateName), {.position = position});
        return *made->getComponent<T>();
    }

    // The template built under an inactive holder at the origin, so that
    // setup(root) runs before any awake; the holder is then switched on.
    template <class T, class Setup>
    T& placeWith(const std::string& templateName, engine::Vector3 position, Setup setup) {
        engine::SceneObject& holder = scenes.createObject("Holder");
        holder.setActive(false);
        engine::SceneObject* made = scenes.instantiate(*engine.library().getTemplate(templateName),
                                                       {.position = position, .parent = &holder.transform()});
        setup(*made);
        holder.setActive(true);
        return *made->getComponentsInChildren<T>(true).front();
    }

    // The sounds played since the last call, as "play Tube ...".
    std::vector<std::string> sounds() {
        engine::AudioRecorder& recorder = engine.get<engine::AudioModule>().kit().recorder();
        std::vector<std::string> lines = recorder.lines();
        recorder.clear();
        return lines;
    }
    int played(std::string_view cue) {
        int count = 0;
        for (const std::string& line : sounds()) count += line.rfind("play " + std::string(cue) + " ", 0) == 0;
        return count;
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.step();
    }
    engine::Vector3 velocity() const { return ball->getComponent<engine::RigidBody>()->velocity(); }

    engine::testing::TempFolder temp;
    engine::LogCapture log;
    engine::Engine engine;
    engine::SceneManager& scenes = engine.scenes();
    Rumblet* ball = nullptr;
};

}  // namespace tw::testing
