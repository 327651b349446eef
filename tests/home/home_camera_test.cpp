#include "app/game_modules.h"
#include "ball/rumblet_cam.h"
#include "engine/base/quaternion_math.h"
#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "home/home_stage.h"
#include "tests/support/class_wide_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw {
namespace {

// The hub with a bare camera rig; the glide runs on the hub, as the areas
// start it.
class HomeCameraGlideTest : public ::testing::Test {
protected:
    HomeCameraGlideTest() {
        testing::resetClassWideState();
        app::addGameModules(engine);
        engine::SceneObject& base = scenes.createObject("CameraBase");
        base.setActive(false);
        engine::SceneObject& view = scenes.createObject("CameraObj", &base.transform());
        lens = &view.addComponent<engine::Camera>();
        camera = &base.addComponent<RumbletCam>();
        base.setActive(true);
        home = &scenes.createObject("HomeGround").addComponent<HomeStage>();
        engine.step();
    }
    ~HomeCameraGlideTest() override { testing::resetClassWideState(); }

    void glide() { handle = home->startSequence(home->seq_HomeCamera(*camera), "seq_HomeCamera"); }

    engine::Engine engine;
    engine::SceneManager& scenes = engine.scenes();
    engine::Camera* lens = nullptr;
    RumbletCam* camera = nullptr;
    HomeStage* home = nullptr;
    engine::SequenceHandle handle;
};

TEST_F(HomeCameraGlideTest, TheViewWidensByTwoAStepUpToSixty) {
    home->setCameraTarget({1.0f, 2.0f, 3.0f}, engine::identityRotation());
    glide();  // the first step runs inside the start
    std::vector<float> seen{lens->fieldOfView()};
    for (int i = 0; i < 15; ++i) {
        engine.step();
        seen.push_back(lens->fieldOfView());
    }
    const std::vector<float> expected{36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56, 58, 60, 60, 60, 60};
    EXPECT_EQ(seen, expected);
    home->stopSequence(handle);
    engine.step();
    EXPECT_EQ(lens->fieldOfView(), 60.0f) << "stopping leaves the view as the last step put it";
}

// Each step covers 8 x the frame time of the way left (4 x for the turn),
// starting from wherever the camera is: a target moved mid-way bends the path.
TEST_F(HomeCameraGlideTest, EachStepEasesFromWhereTheCameraIs) {
    const float dt = 1.0f / 60.0f;
    const engine::Vector3 first{0.0f, 10.0f, 0.0f};
    const engine::Quaternion turned = engine::euler(0.0f, 90.0f, 0.0f);
    home->setCameraTarget(first, turned);
    engine::Vector3 start = camera->getCameraPos();
    engine::Quaternion startRot = camera->getCameraRot();
    glide();
    // The first step aims at the target itself, without the hover.
    engine::Vector3 expected = start + (first - start) * (8.0f * dt);
    EXPECT_NEAR(camera->getCameraPos().y, expected.y, 1e-4f);
    EXPECT_NEAR(engine::angleBetween(camera->getCameraRot(), engine::slerp(startRot, turned, 4.0f * dt)), 0.0f, 0.01f);
    for (int i = 0; i < 30; ++i) engine.step();
    const float halfway = camera->getCameraPos().y;
    EXPECT_GT(halfway, 9.0f);
    EXPECT_LT(halfway, 10.0f + 0.011f);

    const engine::Vector3 moved{0.0f, 0.0f, 0.0f};
    home->setCameraTarget(moved, engine::identityRotation());
    start = camera->getCameraPos();
    engine.step();
    const float step = start.y - camera->getCameraPos().y;
    EXPECT_NEAR(step, start.y * 8.0f * dt, 0.011f) << "no jump: one step's share from where it stood";
    for (int i = 0; i < 120; ++i) engine.step();
    EXPECT_NEAR(camera->getCameraPos().y, 0.0f, 0.011f) << "settles on the new target, hovering";
    EXPECT_NEAR(engine::angleBetween(camera->getCameraRot(), engine::identityRotation()), 0.0f, 0.5f);
}

}  // namespace
}  // namespace tw
