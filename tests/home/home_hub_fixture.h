/*
 * Builds a small home scene by hand for the hub tests: camera rig, world, ball, talk window,
 * message panel, answer buttons and keepers' faces, all wired into a HomeStage. A test calls
 * bootHub() once before it touches any of the pointers, then steps frames and reads the results
 * through the small accessors. Objects whose components look for one another are built inactive
 * and switched on when complete.
 */
#pragma once

#include "ball/rumblet_cam.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "home/home_stage.h"
#include "screens/ui_manager_ch.h"
#include "screens/ui_element.h"
#include "tests/ui/window_fixture.h"
#include "ui/ui_button_ex.h"
#include "ui/ui_controller.h"
#include "ui/ui_controller_switcher.h"

#include <memory>
#include <string>

namespace tw::testing {

// The window test's input, sounds and talk window, with the 2D UI, the
// character layer, the ball "Pip" and a hub on "HomeGround": its message
// panel with three answer buttons, the score board button and the keepers'
// faces, each with expressions 1 and 2.
class HomeHubTest : public WindowTest {
public:
    // The order matters: the world wakes with its templates set, the ball is made once world and
    // camera exist, and the hub takes its window and character layer from the world.
    void bootHub() {
        engine::Input::setScreenSize(640, 1136);
        scenes.instantiate(*engine.library().getTemplate("_Audio"));
        engine::SceneObject& rig = scenes.createObject("CameraBase");
        // Kept inactive until the child camera and the RumbletCam are both in place, so the rig
        // wakes complete.
        rig.setActive(false);
        lens = &scenes.createObject("CameraObj", &rig.transform()).addComponent<engine::Camera>();
        camera = &rig.addComponent<RumbletCam>();
        rig.setActive(true);
        engine::SceneObject& hub = scenes.createObject("_World");
        // The templates and the stage must be set before the world wakes, hence the inactive
        // object.
        hub.setActive(false);
        world = &hub.addComponent<World>();
        world->pfUIWindow = engine.library().getTemplate("UIRootWindow");
        world->pfUI2D = engine.library().getTemplate("UIRoot2D");
        world->pfUICH = engine.library().getTemplate("UIRootCH");
        world->mCurrentStage = World::cNoStage;
        hub.setActive(true);
        ball = &makeBall("Pip");
        world->rebindPip(ball);
        window = world->getUIWindow();
        step();
        UIMessages::loadFromText(Language::EN, cWindowTable);
        engine::SceneObject& panel = uiObject("HomeMessage");
        engine::SceneObject& label = uiObject("SubText", &panel);
        label.addComponent<engine::TextLabel>();
        home = &scenes.createObject("HomeGround").addComponent<HomeStage>();
        home->mUiWindow = window;
        home->mUiCH = world->getUICH();
        // The panel is wrapped only after its "SubText" label has been added beneath it.
        home->mHomeMessage = std::make_unique<UIElement>(panel.transform());
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& button = uiObject("Select0" + std::to_string(i), &panel);
            uiObject("SubText", &button).addComponent<engine::TextLabel>();
            home->mHomeAskButtons[std::size_t(i)] = &button.addComponent<UIButtonEX>();
            // Buttons start down, so a test sees one up only if the hub or the test itself raised
            // it.
            button.setActive(false);
        }
        engine::SceneObject& board = uiObject("ScoreBoardButton");
        home->mScoreBoardButton = &board.addComponent<UIButtonEX>();
        board.setActive(false);
        home->mFruitsKeeperEmotes = &keeper("EteBase");
        home->mBuddyKeeperEmotes = &keeper("HowBase");
        step();
        // Drops the sounds and controller events of the boot itself, so that a test counts only
        // its own.
        sounds("");
        controllers.take();
    }

    std::string messageText() const {
        // A panel without a label gives a readable mismatch in the test's output instead of a null
        // dereference.
        return home->mHomeMessage->getText() ? home->mHomeMessage->getText()->text() : "<no label>";
    }
    float messageHeight() const { return home->mHomeMessage->getRect()->sizeDelta().y; }
    UIButtonEX& answerButton(int i) const { return *home->mHomeAskButtons[std::size_t(i)]; }

    // A ball that finds the hub's world, camera and character layer when it
    // wakes, reading its own input.
    Rumblet& makeBall(const std::string& name) {
        engine::SceneObject& pip = scenes.createObject(name);
        // Input and renderer go on before the Rumblet, and the object is activated last, so all of
        // them are there when it wakes.
        pip.setActive(false);
        pip.addComponent<TouchInput>();
        pip.addComponent<engine::MeshRenderer>();
        Rumblet& made = pip.addComponent<Rumblet>();
        pip.setActive(true);
        return made;
    }
    // Tells visibility by the renderer's enabled flag, not by whether the object is active.
    bool shown(const Rumblet& which) const { return which.getComponent<engine::MeshRenderer>()->enabled(); }

    // Borrowed from the scene and null until bootHub() has run; once a test destroys the object
    // behind one, that pointer must not be used again.
    HomeStage* home = nullptr;
    Rumblet* ball = nullptr;
    RumbletCam* camera = nullptr;
    engine::Camera* lens = nullptr;

private:
    // Without a parent the object becomes a root of the scene.
    engine::SceneObject& uiObject(const std::string& name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& object = scenes.createObject(name, parent ? &parent->transform() : nullptr);
        object.addComponent<engine::RectTransform>();
        return object;
    }

    UIControllerSwitcher& keeper(const std::string& name) {
        engine::SceneObject& face = scenes.createObject(name);
        face.setActive(false);
        // Both controllers are attached before the switcher and before the face wakes.
        for (int id : {1, 2}) face.addComponent<UIController>().ControllerID = id;
        UIControllerSwitcher& switcher = face.addComponent<UIControllerSwitcher>();
        face.setActive(true);
        return switcher;
    }
};

}  // namespace tw::testing
